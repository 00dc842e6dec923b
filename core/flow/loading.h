// Loading: the loading screen loads one scene in the background and shows the
// progress as a fill and a percent text. A load reports up to 0.9 while it
// prepares the scene; 0.9 shows as a full fill and 100%.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// A scene being loaded in the background.
class SceneLoad {
 public:
  virtual ~SceneLoad() = default;
  virtual float progress() const = 0;  // 0 to 0.9 while preparing
  virtual bool isDone() const = 0;     // the platform switches to the scene
};

class Loading : public Component {
 public:
  // Begins loading the named scene; nullptr when it cannot.
  using Loader = std::function<std::unique_ptr<SceneLoad>(Component& owner, std::string_view scene)>;

  FillImage LoadingImg;  // progress fill
  Label LoadText;        // progress text, "45%"
  int32_t SceneNum = 0;  // the scene to load (see scene_list.h)

  void onBegin() override;

  // The engine loads a scene at the end of the frame that asks for it: that
  // load shows as prepared (0.9) for that frame. A platform with a real
  // background load hands its own loader here.
  void useLoader(Loader loader) { loader_ = std::move(loader); }

  template <class V>
  void describe(V& v) {
    v.field("LoadingImg", LoadingImg);
    v.field("LoadText", LoadText);
    v.field("SceneNum", SceneNum);
  }

  // "{0:0}%": the whole number of percent, halves away from zero.
  static std::string percentText(float fill);

 private:
  void AsyncLoad();
  Wait loadStep();

  Loader loader_;
  std::unique_ptr<SceneLoad> load_;
};

}  // namespace deepore
