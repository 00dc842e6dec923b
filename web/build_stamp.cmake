# Writes build_stamp.js into the site: a stamp that is a hash of every file of
# the site, the list of page files (the page's own and the game's shipped
# files under data/) and the list of every file the site serves (the page
# files, the module and the stamp itself). The service worker caches exactly
# the page files and the module under the stamp's name, so any changed file is
# a new build; scripts/serve.py serves the site's files and nothing else of
# the build folder. Both lists are JSON arrays, for the server to read.
#
#   cmake -DSITE=<site folder> -DFILES=<page files, ;-separated> -DOUT=<file> -P build_stamp.cmake
#
# The file is only rewritten when the stamp or the list changed, so an
# unchanged build does not look like an update to the browser.

foreach(variable SITE FILES OUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "build_stamp.cmake: give -D${variable}=...; see the usage at the top of the file")
  endif()
endforeach()

set(DEEPORE_SITE_FILES ${FILES} deepore.js deepore.wasm)
list(REMOVE_DUPLICATES DEEPORE_SITE_FILES)
list(SORT DEEPORE_SITE_FILES)
set(hashes "")
foreach(name IN LISTS DEEPORE_SITE_FILES)
  if(NOT EXISTS ${SITE}/${name})
    message(FATAL_ERROR "build_stamp.cmake: ${SITE}/${name} is missing; build the page first")
  endif()
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
string(SHA256 stamp "${hashes}")
string(SUBSTRING ${stamp} 0 16 stamp)

# The names given, as a JSON array of one name a line.
function(json_list out_variable)
  list(TRANSFORM ARGN PREPEND "\n    \"")
  list(TRANSFORM ARGN APPEND "\"")
  list(JOIN ARGN "," text)
  set(${out_variable} "[${text}\n  ]" PARENT_SCOPE)
endfunction()

get_filename_component(stamp_name ${OUT} NAME)
set(DEEPORE_SERVED_FILES ${DEEPORE_SITE_FILES} ${stamp_name})
list(SORT DEEPORE_SERVED_FILES)
json_list(page_list ${FILES})
json_list(served_list ${DEEPORE_SERVED_FILES})
set(text "// Written by the build (web/build_stamp.cmake); do not edit.
self.DEEPORE_BUILD = Object.freeze({
  stamp: \"${stamp}\",
  files: ${page_list},
  served: ${served_list},
});
")
file(WRITE ${OUT}.new "${text}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
