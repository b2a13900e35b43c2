// The window host under Xvfb: a click reaches the box, and closing the window exits 0.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CloseWindow.h"
#include "runtime/image/Png.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The shell's "command -v" exits with 0 when it finds the program. The name goes into the command
// line as it stands, so pass a plain program name.
bool onPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts args[0], looked up on PATH, and returns its pid, or -1 when it could not be started. The
// child gets this process's environment without DISPLAY, so it reaches a display only if extraEnv
// names one. The caller has to wait for the child.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<char*> argv;
  for (const auto& a : args)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The extra entries go in front of the inherited ones, so a lookup that takes the first match
  // finds ASAN_OPTIONS from the test before one set outside.
  std::vector<std::string> envStrings(extraEnv);
  for (char** e = environ; *e != nullptr; ++e)
    if (std::string(*e).rfind("DISPLAY=", 0) != 0) envStrings.emplace_back(*e);
  std::vector<char*> envp;
  // These pointers lead into envStrings, so they are taken only once that vector has stopped
  // growing; a later reallocation would leave them dangling.
  for (auto& e : envStrings)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// The exit status, or -1 when it has not ended within the time.
int waitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs. A child ended by a signal counts
    // as 128, so a crash is not mistaken for a clean exit. Once a status is returned the child is
    // reaped and its pid must not be waited for again.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

// Returns what the command wrote to its standard output, line ends included. The exit status is
// dropped when the pipe closes, so a caller that needs it has to have the command print it. The
// result is empty when the command could not be started.
std::string run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr)
    out += buffer.data();
  return out;
}

bool waitForFile(const fs::path& path, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (fs::exists(path)) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// A virtual X display for one test, on whatever display number is free.
class VirtualDisplay {
 public:
  // Xvfb picks a free display number itself and writes it, with a newline, to the descriptor given
  // by -displayfd. Reading that line also waits until the server has got that far. On failure the
  // name stays empty, which the tests check first.
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                  "-nolisten", "tcp"},
                 {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // Our copy of the write end has to be closed before reading. Otherwise the loop below would
    // wait forever if Xvfb ended without writing a number, as the pipe would never report its end.
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    // The check matters: a pid of -1 passed to kill would signal every process this user may
    // signal.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

TEST(WindowE2eTest, ClickChangesTheBoxAndClosingExitsCleanly) {
  if (!onPath("Xvfb") || !onPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs both)";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const fs::path dir = fs::temp_directory_path() / ("window-e2e-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path before = dir / "before.png", after = dir / "after.png";

  const pid_t box = spawn({WINDOW_BOX_PATH, before.string(), after.string()},
                          // The X and SDL libraries keep some allocations until exit; our own code
                          // is leak-checked by the unit tests.
                          {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(box, 0);
  // The timeout ends a search that would otherwise wait without limit for a window that never
  // appears.
  const std::string xdo = "DISPLAY=" + display.name() + " timeout 10 xdotool ";
  const std::string window = run(xdo + "search --sync --name '^Mossmend$' | head -n1");
  ASSERT_FALSE(window.empty()) << "no window titled Mossmend appeared";
  // The box writes this picture on its first frame. Clicking before it exists could turn the box
  // to grass before the first picture is taken.
  ASSERT_TRUE(waitForFile(before, 10s));

  // Xvfb starts the pointer at the screen's centre: move away first so the move to the box is
  // a real motion that SDL sees before the button.
  const std::string id = window.substr(0, window.find('\n'));
  run(xdo + "mousemove --window " + id + " 5 5");
  run(xdo + "mousemove --window " + id + " 512 384");
  run(xdo + "click 1");
  ASSERT_TRUE(waitForFile(after, 10s)) << "the click did not reach the box";

  std::string error;
  const auto first = rt::readPng(before.string(), &error);
  const auto second = rt::readPng(after.string(), &error);
  ASSERT_TRUE(first && second) << error;
  // Pixels read back with the alpha in the top byte, so the box's colour 0xff7f6e becomes
  // 0xffff7f6e. The box reaches 100 units to each side of the stage centre, which puts (512, 384)
  // inside it and (10, 10) well outside.
  EXPECT_EQ(first->at(512, 384), 0xffff7f6eu) << "coral before the press";
  EXPECT_EQ(second->at(512, 384), 0xff9ed36au) << "grass after the press";
  EXPECT_EQ(second->at(10, 10), 0xffffffffu) << "the stage around the box is unchanged";

  ASSERT_TRUE(askToClose(display.name(), std::stoul(id)));
  const int status = waitFor(box, 10s);
  // A negative status means the box is still running and not yet reaped, so it is killed and
  // waited for here to leave no process behind.
  if (status < 0) kill(box, SIGKILL), waitpid(box, nullptr, 0);
  EXPECT_EQ(status, 0);
  fs::remove_all(dir);
}

// Keys as a keyboard types them, into the window that has the focus.
void typeInto(const std::string& xdo, const std::string& id, const std::string& keys) {
  // With --sync xdotool returns only after the focus has moved, so the keys that follow do not go
  // elsewhere.
  run(xdo + "windowfocus --sync " + id);
  run(xdo + "key " + keys);
}

TEST(WindowE2eTest, EscLeavesFullScreenAndCtrlQQuits) {
  if (!onPath("Xvfb") || !onPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs both)";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  const fs::path dir = fs::temp_directory_path() / ("window-e2e-keys-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path before = dir / "before.png", left = dir / "left-fullscreen.png";
  // With "fullscreen" the box writes its second picture when it leaves full screen, so that file
  // shows that Esc took effect.
  const pid_t box = spawn({WINDOW_BOX_PATH, before.string(), left.string(), "fullscreen"},
                          {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(box, 0);
  const std::string xdo = "DISPLAY=" + display.name() + " timeout 10 xdotool ";
  const std::string window = run(xdo + "search --sync --name '^Mossmend$' | head -n1");
  ASSERT_FALSE(window.empty()) << "no window titled Mossmend appeared";
  ASSERT_TRUE(waitForFile(before, 10s));
  const std::string id = window.substr(0, window.find('\n'));

  typeInto(xdo, id, "Escape");
  EXPECT_TRUE(waitForFile(left, 10s)) << "Esc did not leave full screen";
  // Here -1 is the wanted result: the box is still running after 300 ms. Had Esc quit it, its exit
  // status would come back instead.
  EXPECT_EQ(waitFor(box, 300ms), -1) << "Esc does not quit";

  typeInto(xdo, id, "ctrl+q");
  const int status = waitFor(box, 10s);
  if (status < 0) kill(box, SIGKILL), waitpid(box, nullptr, 0);
  EXPECT_EQ(status, 0) << "Ctrl+Q quits";
  fs::remove_all(dir);
}

TEST(WindowE2eTest, WithoutADisplayItSaysSoAndExitsOne) {
  const fs::path dir =
      fs::temp_directory_path() / ("window-e2e-nodisplay-" + std::to_string(getpid()));
  // Both variables are removed so that neither an X nor a Wayland session is named. Errors are
  // merged into standard output and the exit status is echoed, because run() returns only standard
  // output. The box gives up before drawing, so the folder is named but need not exist.
  const std::string out =
      run("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(WINDOW_BOX_PATH) + " " +
          (dir / "a.png").string() + " " + (dir / "b.png").string() + " 2>&1; echo \"exit $?\"");
  EXPECT_NE(out.find("no display found: run with --headless, or from a desktop session"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("exit 1"), std::string::npos) << out;
}

}  // namespace
