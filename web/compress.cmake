# Writes the compressed copies of one file of the site beside it: FILE.gz
# (gzip -9) and FILE.br (brotli, best quality), which scripts/serve.py sends
# to a browser that accepts them. Each copy is written under a temporary name
# and then renamed into place, so the server never sends half of one.
#
#   cmake -DFILE=<file> -DGZIP=<gzip command> -DBROTLI=<brotli command> -P compress.cmake

foreach(variable FILE GZIP BROTLI)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "compress.cmake: give -D${variable}=...; see the usage at the top of the file")
  endif()
endforeach()

# -n: no name or time in the header, so an unchanged file compresses to the same bytes.
execute_process(COMMAND ${GZIP} -9 -n -c ${FILE} OUTPUT_FILE ${FILE}.gz.new RESULT_VARIABLE gzip_status)
execute_process(COMMAND ${BROTLI} --best --no-copy-stat --force --output=${FILE}.br.new ${FILE} RESULT_VARIABLE brotli_status)
if(NOT gzip_status EQUAL 0 OR NOT brotli_status EQUAL 0)
  file(REMOVE ${FILE}.gz.new ${FILE}.br.new)
  message(FATAL_ERROR "compress.cmake: compressing ${FILE} failed (gzip: ${gzip_status}, brotli: ${brotli_status})")
endif()
# Readable like the file itself (brotli makes its output private to its owner).
file(CHMOD ${FILE}.br.new PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME ${FILE}.gz.new ${FILE}.gz)
file(RENAME ${FILE}.br.new ${FILE}.br)
