/*
 * Starts xdg-open as a child process for each URL and keeps its pid until it is reaped, without
 * waiting for it to finish.
 */
#include "runtime/services/detail/XdgUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "runtime/device/Log.h"

extern char** environ;

namespace rt {

XdgUrlOpener::~XdgUrlOpener() {
  reapFinished();
}

void XdgUrlOpener::reapFinished() {
  // waitpid gives 0 while the child still runs; a pid or an error takes the entry out.
  std::erase_if(running_, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool XdgUrlOpener::launch(const std::string& url) {
  reapFinished();
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so errno is not consulted.
  const int err = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (err != 0) {
    log::warning(std::string("url opener: cannot start xdg-open: ") + std::strerror(err));
    return false;
  }
  running_.push_back(pid);
  return true;
}

}  // namespace rt
