// The mining screen's panel switcher. The main panel (SamplePanel) is
// replaced by one of four panels: resources, shop, info and smelter. Going
// back shows the main panel at once and hides the other panel a fixed delay
// later, so that its closing animation can play. Which panel is open is the
// visibility of the widgets.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class Transition : public Component {
 public:
  // Seconds from going back to the panel's hiding.
  static constexpr double kResourceDelay = 1.2;
  static constexpr double kShopDelay = 1.0;
  static constexpr double kInfoDelay = 1.1;
  static constexpr double kMeltDelay = 1.0;

  Widget ResourcePanel;
  Widget ShopPanel;
  Widget InfoPanel;
  Widget MeltDown;     // the smelter panel: a smelt completes only while it is shown
  Widget ButtonBack;   // shown with the smelter panel, never hidden here
  Widget SamplePanel;  // the main mining panel

  // 0 opens the panel, 1 goes back; any other argument does nothing.
  void GoToResource(int32_t Res);
  void GoToShop(int32_t Shop);
  void GoToInfo(int32_t Info);
  void GoToMeltDown(int32_t Melt);
  // The delayed hides.
  void BackResource();
  void BackShop();
  void BackInfo();
  void BackMelt();

  template <class V>
  void describe(V& v) {
    v.field("ResourcePanel", ResourcePanel);
    v.field("ShopPanel", ShopPanel);
    v.field("InfoPanel", InfoPanel);
    v.field("MeltDown", MeltDown);
    v.field("ButtonBack", ButtonBack);
    v.field("SamplePanel", SamplePanel);
    v.op("GoToResource", &Transition::GoToResource);
    v.op("GoToShop", &Transition::GoToShop);
    v.op("GoToInfo", &Transition::GoToInfo);
    v.op("GoToMeltDown", &Transition::GoToMeltDown);
    v.op("BackResource", &Transition::BackResource);
    v.op("BackShop", &Transition::BackShop);
    v.op("BackInfo", &Transition::BackInfo);
    v.op("BackMelt", &Transition::BackMelt);
  }

 private:
  // The delayed hides of one panel that are still to run, and how many of
  // them a reopening made void: a panel opened again before its hide is due
  // stays shown.
  struct PendingBack {
    int scheduled = 0;
    int voided = 0;
  };

  void go(int32_t argument, Widget& panel, PendingBack& pending, const char* back, double delay);
  void back(Widget& panel, PendingBack& pending);

  PendingBack resource_, shop_, info_, melt_;
};

}  // namespace deepore
