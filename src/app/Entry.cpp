/*
 * Sets the data folder and then creates the game, in that order because Main::init already reads
 * AppData.
 */
#include "app/Entry.h"

#include "Main.h"
#include "data/AppData.h"
#include "runtime/storage/DataDirectory.h"

namespace app {

void buildEntry(const std::shared_ptr<rt::Stage>& stage, const AppOptions& options) {
  AppData::setDataFolder(options.dataDir ? std::filesystem::path(*options.dataDir)
                                         : rt::defaultDataDirectory());
  Main::create(*stage);
}

}  // namespace app
