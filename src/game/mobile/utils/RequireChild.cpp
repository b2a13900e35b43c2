/*
 * Finds a child that art must have and, when it is absent, builds an error that leads to the art
 * file. requireChild walks the path; on failure missingArtChildText calls artOf, which climbs the
 * parents to an art key, and fileOf turns that key into a file name.
 */
#include "mobile/utils/RequireChild.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "runtime/art/ArtLibrary.h"

namespace {

// The art file a key or class name reaches, relative to the asset folder; none for neither.
std::string fileOf(const std::string& key) {
  auto& library = rt::ArtLibrary::shared();
  // Tries the key lookup, then the class lookup, and takes the first file that exists on disk. A
  // lookup that throws just passes the turn to the next.
  for (const auto& find : {&rt::ArtLibrary::fileForKey, &rt::ArtLibrary::fileForClass}) {
    try {
      const auto file = (library.*find)(key);
      if (std::filesystem::exists(file))
        return file.lexically_relative(library.assetFolder()).generic_string();
    } catch (const std::exception&) {
      // Not a name this lookup knows; the other may.
    }
  }
  return {};
}

std::string artOf(const rt::Container& art) {
  for (const rt::DisplayObject* o = &art; o; o = o->parent()) {
    if (o->artKey().empty()) continue;
    const std::string file = fileOf(o->artKey());
    // When no file is found the key stands in for it, so the message still names the art.
    return "art file \"" + (file.empty() ? o->artKey() : file) + "\" (" + o->artKey() + ")";
  }
  return "art \"" + art.name() + "\"";
}

}  // namespace

std::string classNameOf(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it has to be released with free, not delete;
  // the deleter sees to that.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string missingArtChildText(const rt::Container& art, std::string_view path,
                                std::string_view neededBy, std::string_view kind) {
  return artOf(art) + " has no child \"" + std::string(path) + "\"" + std::string(kind) +
         ", which " + std::string(neededBy) + " needs";
}

std::shared_ptr<rt::DisplayObject> requireChild(const rt::Container& art, std::string_view path,
                                                std::string_view neededBy) {
  const rt::Container* parent = &art;
  std::shared_ptr<rt::DisplayObject> child;
  std::string_view rest = path;
  while (true) {
    // For "sick/head" the first pass looks up "sick" and leaves "head"; the second finds no slash,
    // takes the whole rest and ends the loop.
    const auto slash = rest.find('/');
    child = parent ? parent->getChildByName(rest.substr(0, slash)) : nullptr;
    if (!child || slash == std::string_view::npos) break;
    // A step that is no container makes parent null, so the next pass finds no child and the walk
    // ends in the exception.
    parent = dynamic_cast<const rt::Container*>(child.get());
    rest.remove_prefix(slash + 1);
  }
  if (!child) throw MissingArtChild(missingArtChildText(art, path, neededBy));
  return child;
}
