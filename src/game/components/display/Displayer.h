#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/lifetime/Singleton.h"

// The eleven display layers, back to front, each a plain container found by its id.
// Promises:
// - one instance for the run, reached by getInstance(); the first call builds the layers;
// - an id that names no layer is ignored by addChildToLayer and clearLayer, gives no layer from
//   getLayer, and turns every layer off in deactivateAllLayersExcept;
// - every add to the background layer refits it through Resizer;
// - clearing detaches objects; whoever still holds one can add it again.
class Displayer : public rt::Container {
 public:
  static constexpr const char* BACKGROUND_LAYER =
      "com.quillfen.components.display.background_layer";
  static constexpr const char* MINIGAME_LAYER = "com.quillfen.components.display.minigame_layer";
  static constexpr const char* CHARACTER_LAYER = "com.quillfen.components.display.character_layer";
  static constexpr const char* MENU_LAYER = "com.quillfen.components.display.menu_layer";
  static constexpr const char* BANDAGES_LAYER = "com.quillfen.components.display.bandages_layer";
  static constexpr const char* TOOLS_LAYER = "com.quillfen.components.display.tools_layer";
  static constexpr const char* CONSOLE_LAYER = "com.quillfen.components.display.console_layer";
  static constexpr const char* TUTORIAL_LAYER = "com.quillfen.components.display.tutorial_layer";
  static constexpr const char* UI_LAYER = "com.quillfen.components.display.ui_layer";
  static constexpr const char* POPUP_LAYER = "com.quillfen.components.display.popup_layer";
  static constexpr const char* CAMERA_LAYER = "com.quillfen.components.display.camera_layer";

  explicit Displayer(rt::SingletonKey);
  static std::shared_ptr<Displayer> getInstance();

  const char* className() const override { return "Displayer"; }

  void addChildToLayer(const std::shared_ptr<rt::DisplayObject>& obj, const std::string& layerName);
  std::shared_ptr<rt::Container> getLayer(const std::string& layerName) const;
  // Every layer but the ui layer.
  void clearDisplay();
  void clearLayer(const std::string& layerName);
  // The named layer keeps whatever input it had.
  void deactivateAllLayersExcept(const std::string& layerName);
  void activateAllLayers();
  // The common scale, min(appScaleX, appScaleY), on every layer.
  void resize();
  void addLayer(const std::string& layerName);

  // The layers back to front.
  const std::vector<std::shared_ptr<rt::Container>>& layers() const { return order_; }

 private:
  static void setInput(rt::Container& layer, bool on);

  std::map<std::string, std::shared_ptr<rt::Container>> layers_;
  std::vector<std::shared_ptr<rt::Container>> order_;
};
