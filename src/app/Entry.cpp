#include "app/Entry.h"

namespace app {

void buildEntry(const std::shared_ptr<rt::Stage>&, const AppOptions&) {}

}  // namespace app
