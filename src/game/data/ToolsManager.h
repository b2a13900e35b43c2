#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/lifetime/Singleton.h"
#include "tools/GenericTool.h"

// The registry of the treatment tools, keyed by tool key. Promises:
// - one instance for the run, reached by getInstance(); the first call builds a full set;
// - reset() builds a fresh set of all 27 tools in the key table's order, each with its id, and
//   disconnects the set it drops, so nothing the old tools still had pending reaches a listener
//   or touches the new set;
// - getTool answers the same object for a key until the next reset, and none for a key the
//   table lacks (keys match exactly).
class ToolsManager {
 public:
  explicit ToolsManager(rt::SingletonKey);
  static std::shared_ptr<ToolsManager> getInstance();

  void reset();
  std::shared_ptr<GenericTool> getTool(const std::string& key) const;
  // Every key in creation order.
  static std::vector<std::string> keys();

 private:
  std::map<std::string, std::shared_ptr<GenericTool>> tools_;
};
