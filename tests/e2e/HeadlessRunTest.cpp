/*
 * Runs the built programs as separate processes and judges them by exit code, error output and the
 * files they leave behind. Each test makes an AppRun folder, writes a script into it, runs a
 * program with that folder as its working directory, then reads the results back. Tree dumps are
 * compared as text, so the tests depend on their exact wording and spacing. The folder disappears
 * with its AppRun, so everything must be read before that.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder with a script in it, and the results of running a program there.
struct AppRun {
  fs::path dir;
  int exitCode = -1;
  std::string err;

  // The process id keeps test processes running side by side apart. Within one process the same
  // name gives the same folder, so two live AppRuns need different names.
  explicit AppRun(const std::string& name) {
    dir = fs::temp_directory_path() / ("mossmend_e2e_" + name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~AppRun() { fs::remove_all(dir); }

  void write(const std::string& file, const std::string& text) const {
    std::ofstream(dir / file) << text;
  }
  // A file that cannot be opened reads as an empty string. A check that some text is absent
  // therefore also passes when the file was never written, so such checks need a positive one
  // beside them.
  std::string read(const std::string& file) const {
    std::ifstream in(dir / file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The shell splits args into words, so callers quote any value that needs it, as the empty data
  // folder case does. Input comes from /dev/null so that a program reading it sees the end at once
  // instead of waiting on the terminal.
  void run(const std::string& program, const std::string& args) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + program + "' " + args + " >out.txt 2>err.txt </dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked. The -1 stands
    // for a shell that did not exit normally and matches no code the tests expect.
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    err = read("err.txt");
  }
};

TEST(HeadlessRun, ATapOnTheSceneShowsInTheTree) {
  AppRun r("tap");
  r.write("tap.txt",
          "# before and after a tap on the button\n"
          "tree before.txt\n"
          "\n"
          "tap 150 100\n"
          "wait 0.5\n"
          "tree after.txt\n"
          "quit\n"
          "tree never.txt\n");
  r.run(MOSSMEND_TEST_SCENE, "--headless --size 800x600 --script tap.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The scene's height runs from the button's top to the label's bottom: 181.4 + 23.3 - 50 =
  // 154.7. The lamp is still empty and adds nothing to the width, which is the button's 200.
  EXPECT_EQ(r.read("before.txt"),
            "scene Container bounds=100,50,200,154.7 visible alpha=1\n"
            "  button Shape bounds=100,50,200,100 visible alpha=1\n"
            "  label Text bounds=100,181.4,77.5,23.3 visible alpha=1 text=\"say \\\"hi\\\"\"\n"
            "  lamp Clip key=menu.lamp bounds=350,50,0,0 hidden alpha=1 frame=1/2\n");
  // The lamp now holds a 10x10 bulb and widens the scene although it is hidden: 350 + 10 - 100 =
  // 260. The line break in the label is written as an escape, which keeps each object on one line
  // of the dump.
  EXPECT_EQ(r.read("after.txt"),
            "scene Container bounds=100,50,260,178.7 visible alpha=1\n"
            "  button Shape bounds=100,50,200,100 visible alpha=0.5\n"
            "  label Text bounds=100,181.4,70.5,47.3 visible alpha=1 text=\"tapped\\ntwice?\"\n"
            "  lamp Clip key=menu.lamp bounds=350,50,10,10 hidden alpha=1 frame=2/2\n"
            "    bulb Shape bounds=350,50,10,10 visible alpha=1\n");
  EXPECT_FALSE(fs::exists(r.dir / "never.txt")) << "quit ends the script";
}

TEST(HeadlessRun, TheGameShowsItsSplashThenTheCoverAndKeepsItsRecordInTheDataFolder) {
  AppRun r("game");
  // The waits add up, so the first dump is taken at 1 second and the second at 4. Other scripts
  // here also wait 4 seconds before they expect the cover.
  r.write("s.txt", "wait 1\ntree splash.txt\nwait 3\ntree cover.txt\n");
  r.run(MOSSMEND_APP, "--headless --seed 3 --dpi 200 --data-dir data --script s.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.read("splash.txt").find("key=PreloaderGraphics"), std::string::npos);
  const std::string cover = r.read("cover.txt");
  // Absence alone would also hold for an empty dump; the next check, that the cover is there,
  // rules that out.
  EXPECT_EQ(cover.find("key=PreloaderGraphics"), std::string::npos);
  EXPECT_NE(cover.find("key=CoverBackground"), std::string::npos);
  EXPECT_NE(r.read("data/com.quillfen.stuff.json").find("\"firstGame_1\":true"), std::string::npos);
  EXPECT_NE(r.read("data/analytics.jsonl").find("\"User starts game\""), std::string::npos);
}

// How many pictures of the gallery show their look of that name ("locked", "unlocked").
int picturesShowing(const std::string& tree, const std::string& look) {
  std::istringstream lines(tree);
  int count = 0;
  // The space before the look matters: without it, "locked" would also match inside "unlocked".
  // Only the object's own visible flag is read here, not those of its ancestors.
  for (std::string line; std::getline(lines, line);)
    if (line.find(" " + look + " Clip ") != std::string::npos &&
        line.find(" visible ") != std::string::npos)
      ++count;
  return count;
}

TEST(HeadlessRun, TheGalleryShowsTheSavedPetsAndAPressOfOnePlaysItsLevel) {
  // From the cover's gallery button; the puppy's picture, then the play screen.
  const std::string script =
      "wait 4\ntap 556 669\nwait 2\nshot gallery.png\ntree gallery.txt\n"
      "tap 474 546\nwait 1\ntree play.txt\n";
  // The same script runs twice, first without a record and then with one, so the differences
  // between the two runs come from the saved data.
  AppRun fresh("gallery_fresh");
  fresh.write("s.txt", script);
  fresh.run(MOSSMEND_APP, "--headless --data-dir data --script s.txt");
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_EQ(picturesShowing(fresh.read("gallery.txt"), "locked"), 11);
  EXPECT_EQ(picturesShowing(fresh.read("gallery.txt"), "unlocked"), 0);
  EXPECT_NE(fresh.read("play.txt").find("SavedPetsGallery"), std::string::npos)
      << "a locked picture plays nothing";

  // The puppy's level completed, in its raincoat (clothes 1) and flower collar (ties 2).
  AppRun saved("gallery_saved");
  // Writing a file does not create its folder, and AppRun makes only the outer one.
  fs::create_directories(saved.dir / "data");
  // The first entry of each list belongs to the puppy: accessory 2, clothing 1 and a completed
  // level. The remaining -1 and false entries leave the other pictures locked.
  saved.write(
      "data/com.quillfen.stuff.json",
      R"({"checksum":"21fa2aa1","format":"mossmend-record","name":"com.quillfen.stuff",)"
      R"("values":{"characterAccesory":{"ints":[2,-1,-1,-1,-1,-1]},)"
      R"("characterClothing":{"ints":[1,-1,-1,-1,-1,-1]},"firstGame_1":true,)"
      R"("levelsCompletion":{"bools":[true,false,false,false,false,false,false,false,false,)"
      R"(false,false,false]}},"version":1})"
      "\n");
  saved.write("s.txt", script);
  saved.run(MOSSMEND_APP, "--headless --data-dir data --script s.txt");
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  // Makes sure the program did not complain about the record; the counts below are meant to come
  // from it.
  EXPECT_EQ(saved.err.find("saved record"), std::string::npos) << saved.err;
  const std::string gallery = saved.read("gallery.txt");
  // One of the 11 pictures has changed sides: 10 locked and 1 unlocked.
  EXPECT_EQ(picturesShowing(gallery, "locked"), 10);
  EXPECT_EQ(picturesShowing(gallery, "unlocked"), 1);
  const auto puppy = gallery.find("key=gallery.dog_view");
  ASSERT_NE(puppy, std::string::npos);
  // The dump is written depth first, so searching onward from the puppy's line finds its own
  // clothes and ties before those of later pictures.
  const auto clothes = gallery.find(" clothes Clip", puppy);
  const auto ties = gallery.find(" ties Clip", puppy);
  ASSERT_NE(clothes, std::string::npos);
  ASSERT_NE(ties, std::string::npos);
  // Returns the rest of the first line after from that holds the named clip. The starting point
  // matters because clothes and ties both use names such as item_2.
  const auto shownLine = [&](std::size_t from, const std::string& name) {
    const auto at = gallery.find(" " + name + " Clip", from);
    return gallery.substr(at, gallery.find('\n', at) - at);
  };
  EXPECT_NE(shownLine(clothes, "item_1").find(" visible "), std::string::npos);
  EXPECT_NE(shownLine(clothes, "item_0").find(" hidden "), std::string::npos);
  EXPECT_NE(shownLine(ties, "item_2").find(" visible "), std::string::npos);
  const std::string play = saved.read("play.txt");
  EXPECT_EQ(play.find("SavedPetsGallery"), std::string::npos) << "the play screen took over";
  EXPECT_EQ(play.find("GalleryBackgroundView"), std::string::npos);
}

TEST(HeadlessRun, TheGameEndsCleanlyWithItsWindowsOpenedAndClosed) {
  // The for-parents window keeps a per-frame step on the animation clock; at the end of the run it
  // must go while the clock still exists (the sanitizer build reports a use after free otherwise).
  AppRun r("windows");
  r.write("s.txt", "wait 4\ntap 114 41\nwait 1.5\ntap 711 224\nwait 1.5\ntap 41 41\nwait 1\n");
  r.run(MOSSMEND_APP, "--headless --data-dir data --script s.txt");
  // The exit code is the whole test: a sanitizer that finds an error ends the process with a
  // nonzero code.
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(HeadlessRun, BadInputStopsTheRunBeforeAnythingHappens) {
  struct Case {
    const char* what;
    const char* script;  // null: no script file is written
    const char* args;
    int exitCode;
    const char* errorStart;
  };
  const Case cases[] = {
      {"unknown option", nullptr, "--headless --bogus", 2, "The following argument was not"},
      {"bad size", nullptr, "--headless --size 800by600", 2, "--size: expected WxH"},
      {"empty data folder", nullptr, "--headless --data-dir ''", 2,
       "--data-dir: must name a folder"},
      {"missing script", nullptr, "--headless --script gone.txt", 2,
       "script gone.txt: cannot open"},
      {"script is a folder", nullptr, "--headless --script .", 2,
       "script .: is a folder, not a file"},
      {"huge size", nullptr, "--headless --size 100000x100000", 2,
       "--size: expected WxH, each from 1 to 8192"},
      {"dpi not a number", nullptr, "--headless --dpi nan", 2,
       "--dpi: expected a number from 0 to 10000"},
      {"negative seed", nullptr, "--headless --seed -1", 2,
       "--seed: expected a whole number from 0 to 18446744073709551615, got -1"},
      {"seed past 2^64", nullptr, "--headless --seed 18446744073709551616", 2,
       "--seed: expected a whole number from 0 to 18446744073709551615"},
      {"signed seed", nullptr, "--headless --seed +5", 2, "--seed: expected a whole number"},
      {"endless wait", "tree t.txt\nwait 1e18\n", "--headless --script s.txt", 2,
       "script s.txt:2: wait: 1e18 seconds is too long"},
      {"endless drag", "tree t.txt\ndrag 0 0 100 100 1e15\n", "--headless --script s.txt", 2,
       "script s.txt:2: drag: 1e15 seconds is too long"},
      {"far point", "tree t.txt\ntap 1e300 5\n", "--headless --script s.txt", 2,
       "script s.txt:2: tap: 1e300 is not a stage coordinate"},
      {"unknown command", "tree t.txt\nwait 1\nfly 3 4\n", "--headless --script s.txt", 2,
       "script s.txt:3: unknown command \"fly\""},
      {"missing argument", "tree t.txt\n\n# x\ntap 10\n", "--headless --script s.txt", 2,
       "script s.txt:4: tap takes 2 arguments: X Y, got 1"},
      {"not a number", "tree t.txt\nmove 1 north\n", "--headless --script s.txt", 2,
       "script s.txt:2: move: \"north\" is not a number"},
      {"negative time", "tree t.txt\ndrag 0 0 5 5 -1\n", "--headless --script s.txt", 2,
       "script s.txt:2: drag: a time cannot be negative"},
      {"extra argument", "tree t.txt\nquit now\n", "--headless --script s.txt", 2,
       "script s.txt:2: quit takes 0 arguments, got 1"},
      {"no display", nullptr, "--size 800x600", 1, "no display found: run with --headless"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each case starts in an emptied folder and cannot see files from
    // the one before.
    AppRun r("bad");
    if (c.script != nullptr) r.write("s.txt", c.script);
    r.run(MOSSMEND_APP, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
    // rfind with position 0 tests only the start of the text, so the expected message has to come
    // first in the error output.
    EXPECT_EQ(r.err.rfind(c.errorStart, 0), 0u) << c.what << ": " << r.err;
    // Most scripts begin with a valid tree command before the bad line. If t.txt is missing, the
    // whole script was checked before its first command ran.
    EXPECT_FALSE(fs::exists(r.dir / "t.txt")) << c.what << ": nothing may run";
    // Also catches a data folder or any other file created before the input was rejected.
    for (const auto& entry : fs::directory_iterator(r.dir)) {
      const auto name = entry.path().filename();
      EXPECT_TRUE(name == "out.txt" || name == "err.txt" || name == "s.txt")
          << c.what << ": wrote " << name;
    }
  }
}

TEST(HeadlessRun, ErrorsShowTheOffendingWordShortAndPrintable) {
  // Long enough to show whether input is echoed whole, yet below Linux's 128 KiB limit for one
  // argument. That limit applies to the entire command line here, since std::system hands it to
  // the shell as a single argument.
  const std::string longNumber(100'000, '9');
  struct Case {
    const char* what;
    std::string script;
    std::string args;
    std::string shown;
  };
  // Long words are cut to their first 40 characters plus dots. Bytes that do not print appear as
  // hexadecimal escapes, so ESC becomes the four characters \x1B and cannot act on a terminal.
  const Case cases[] = {
      {"long word", "move 1 " + longNumber + "x\n", "--headless --script s.txt",
       "move: \"" + longNumber.substr(0, 40) + "...\" is not a number"},
      {"control bytes", "tap 1 \x1b[2J\xff\n", "--headless --script s.txt",
       "tap: \"\\x1B[2J\\xFF\" is not a number"},
      {"long option value", "", "--headless --size " + longNumber,
       "got " + longNumber.substr(0, 40) + "..."},
  };
  for (const auto& c : cases) {
    AppRun r("echo");
    // The last case has no --script option, so the empty file written for it is not used.
    r.write("s.txt", c.script);
    r.run(MOSSMEND_APP, c.args);
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_NE(r.err.find(c.shown), std::string::npos) << c.what << ": " << r.err.substr(0, 400);
    EXPECT_LT(r.err.size(), 2000u) << c.what;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << c.what;
  }
}

TEST(HeadlessRun, AnUnknownOptionPrintsTheUsage) {
  AppRun r("usage");
  r.run(MOSSMEND_APP, "--headless --frobnicate");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Usage:"), std::string::npos);
  EXPECT_NE(r.err.find("--script"), std::string::npos);
}

TEST(HeadlessRun, ATreeThatCannotBeWrittenFailsTheRun) {
  AppRun r("unwritable");
  r.write("s.txt", "tree no/such/folder/t.txt\n");
  r.run(MOSSMEND_APP, "--headless --script s.txt");
  // The command itself is valid, so the failure comes while running and gives 1, not the 2 of
  // rejected input.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("tree no/such/folder/t.txt: cannot be written"), std::string::npos) << r.err;
}

TEST(HeadlessRun, ATreeNamingAPipeReplacesItInsteadOfWaitingOnIt) {
  AppRun r("fifo");
  // Opening a pipe for writing blocks until someone opens it for reading, and nobody does here.
  ASSERT_EQ(mkfifo((r.dir / "t.txt").c_str(), 0600), 0);
  r.write("s.txt", "tree t.txt\n");
  // Without a reader the pipe would hold the run for ever; the timeout ends such a run.
  r.run("timeout", "20 '" + std::string(MOSSMEND_TEST_SCENE) + "' --headless --script s.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Finding a regular file shows that the pipe was replaced, not just written to.
  EXPECT_TRUE(fs::is_regular_file(r.dir / "t.txt"));
  EXPECT_NE(r.read("t.txt").find("scene Container"), std::string::npos);
}

TEST(HeadlessRun, ACameraNoticeArrivesAtTheSameFrameOfTheGamesClockEveryRun) {
  AppRun r("camera");
  // Only 0.05 seconds of script time pass before the dump, so a notice that came later would be
  // missing from it.
  r.write("s.txt", "wait 0.05\ntree t.txt\n");
  r.run(MOSSMEND_TEST_CAMERA_SCENE, "--headless --data-dir data --script s.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.read("t.txt").find("text=\"saved\""), std::string::npos) << r.read("t.txt");
}

// A copy of the game's art beside the game's own sounds, with the puppy's picture cut in half or
// gone.
fs::path damagedAssets(const AppRun& r, bool gone) {
  const fs::path source = fs::path(MOSSMEND_SOURCE_DIR) / "assets";
  const fs::path assets = r.dir / "assets";
  // A second call must start from undamaged art. remove_all deletes the sound link itself without
  // following it, so the game's own sounds stay.
  fs::remove_all(assets);
  fs::create_directories(assets);
  // The art is copied because one of its files is about to be changed; the sounds are only read,
  // so a link is enough.
  fs::copy(source / "art", assets / "art", fs::copy_options::recursive);
  fs::create_directory_symlink(source / "sound", assets / "sound");
  const fs::path puppy = assets / "art" / "classes" / "DogCharacter.svg";
  if (gone)
    fs::remove(puppy);
  else
    fs::resize_file(puppy, fs::file_size(puppy) / 2);
  return puppy;
}

TEST(HeadlessRun, ADamagedArtFileStopsTheGameAsItStartsWithOneMessageAndNothingSavedChanges) {
  AppRun r("damaged_art");
  r.write("first.txt", "wait 4\n");
  // An undamaged run first creates a real record, which the damaged runs are then compared with.
  r.run(MOSSMEND_APP, "--headless --data-dir data --script first.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string saved = r.read("data/com.quillfen.stuff.json");
  // read() gives an empty string for a missing file, so without this check the later comparison
  // could pass with no record at all.
  ASSERT_FALSE(saved.empty());

  // Both rounds share one data folder: first the picture is cut in half, then it is removed.
  for (const bool gone : {false, true}) {
    const fs::path puppy = damagedAssets(r, gone);
    r.write("s.txt", "wait 4\ntree cover.txt\n");
    r.run(MOSSMEND_APP, "--headless --assets assets --data-dir data --script s.txt");
    EXPECT_EQ(r.exitCode, 1);
    std::vector<std::string> problems;
    std::istringstream lines(r.err);
    // Informational lines are allowed; every other line counts as a problem, including a second
    // line of the same message.
    for (std::string line; std::getline(lines, line);)
      if (!line.starts_with("mossmend info:")) problems.push_back(line);
    ASSERT_EQ(problems.size(), 1u) << "one message: " << r.err;
    // A missing file has a fixed reason, while for a cut file only the text up to the colon after
    // its path is compared.
    EXPECT_EQ(problems[0].rfind("Mossmend cannot start: its installation is damaged (art " +
                                    puppy.lexically_relative(r.dir).string() +
                                    (gone ? ": is missing" : ":"),
                                0),
              0u)
        << r.err;
    EXPECT_FALSE(fs::exists(r.dir / "cover.txt")) << "the game never reached the cover";
    EXPECT_EQ(r.read("data/com.quillfen.stuff.json"), saved);
    EXPECT_FALSE(fs::exists(r.dir / "data" / "com.quillfen.stuff.json.bak"));
  }
}

}  // namespace
