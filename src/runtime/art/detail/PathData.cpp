/*
 * Turns path data text into calls on a Path. PathReader takes one command at a time from a
 * NumberScanner, and run() reads that command's numbers, draws the segment and then stores the end
 * point, control point and kind that the next command may build on. Numbers with no letter before
 * them run the last command again. Segments go straight into the caller's path, so when a
 * ValueError is thrown the ones before it have already been added.
 */
#include "runtime/art/detail/PathData.h"

#include <cctype>
#include <string>

#include "runtime/art/detail/SvgValues.h"

namespace rt::svg {

namespace {

bool isCommand(char c) {
  return std::string_view("MmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
}

// Walks the commands, keeping what the smooth curves and relative commands need.
class PathReader {
 public:
  PathReader(std::string_view d, Path& path) : scan_(d), path_(path) {}

  void read() {
    if (!scan_.more()) return;
    if (std::toupper(static_cast<unsigned char>(scan_.peek())) != 'M')
      throw ValueError("path data must start with a moveto");
    char command = '\0';
    while (scan_.more()) {
      if (isCommand(scan_.peek())) {
        command = scan_.peek();
        scan_.advance();
      } else if (!scan_.peekNumberStart() || command == 'Z' || command == 'z') {
        throw ValueError(std::string("unexpected \"") + scan_.peek() + "\" in path data");
      }
      run(command);
      // After a moveto, further pairs are linetos of the same kind.
      if (command == 'M') command = 'L';
      // So "m 1 1 2 2" from the origin moves to (1,1) and draws a line to (3,3).
      if (command == 'm') command = 'l';
    }
  }

 private:
  Point point(bool relative) {
    const double x = scan_.number();
    scan_.more();
    const double y = scan_.number();
    // current_ changes only at the end of run(), so each point of a relative curve counts from
    // where the curve starts: from (10,10), "c 1 1 2 2 3 3" ends at (13,13).
    return relative ? Point{current_.x + x, current_.y + y} : Point{x, y};
  }

  void run(char command) {
    const bool rel = std::islower(static_cast<unsigned char>(command)) != 0;
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    Point c1, c2, end;
    switch (kind) {
      case 'M':
        end = point(rel);
        path_.moveTo(end.x, end.y);
        start_ = end;
        break;
      case 'L':
        end = point(rel);
        path_.lineTo(end.x, end.y);
        break;
      case 'H':
        end = {scan_.number() + (rel ? current_.x : 0), current_.y};
        path_.lineTo(end.x, end.y);
        break;
      case 'V':
        end = {current_.x, scan_.number() + (rel ? current_.y : 0)};
        path_.lineTo(end.x, end.y);
        break;
      case 'C':
        c1 = point(rel);
        c2 = point(rel);
        end = point(rel);
        path_.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        break;
      case 'S':
        c1 = lastKind_ == 'C' ? reflected() : current_;
        c2 = point(rel);
        end = point(rel);
        path_.cubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        kind = 'C';
        break;
      case 'Q':
        c2 = point(rel);
        end = point(rel);
        path_.quadTo(c2.x, c2.y, end.x, end.y);
        break;
      case 'T':
        c2 = lastKind_ == 'Q' ? reflected() : current_;
        end = point(rel);
        path_.quadTo(c2.x, c2.y, end.x, end.y);
        // Stored as a Q, with the point used here as its control, so a following T reflects that
        // in turn.
        kind = 'Q';
        break;
      case 'A': {
        const double rx = scan_.number();
        scan_.more();
        const double ry = scan_.number();
        scan_.more();
        const double rotation = scan_.number();
        scan_.more();
        const bool large = scan_.flag();
        scan_.more();
        const bool sweep = scan_.flag();
        scan_.more();
        end = point(rel);
        path_.arcTo(rx, ry, rotation, large, sweep, end.x, end.y);
        break;
      }
      default:  // Z
        path_.close();
        // A relative command after a close counts from the start of the subpath.
        end = start_;
        break;
    }
    // Holds no control point after a move, line, arc or close; lastKind_ keeps reflected() from
    // being used then.
    lastControl_ = c2;
    lastKind_ = kind;
    current_ = end;
  }

  Point reflected() const {
    // With the current point at (10,10) and the last control at (8,6) this gives (12,14).
    return {2 * current_.x - lastControl_.x, 2 * current_.y - lastControl_.y};
  }

  NumberScanner scan_;
  Path& path_;
  Point current_, start_, lastControl_;
  char lastKind_ = '\0';
};

}  // namespace

void appendPathData(std::string_view d, Path& path) {
  PathReader(d, path).read();
}

}  // namespace rt::svg
