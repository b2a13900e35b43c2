#include "runtime/display/Clip.h"

#include <algorithm>

namespace rt {

namespace {
// Playing clips, held weakly: a clip that is gone simply drops out.
std::vector<std::weak_ptr<Clip>>& playingClips() {
  static std::vector<std::weak_ptr<Clip>> clips;
  return clips;
}
}  // namespace

Clip::~Clip() = default;

bool Clip::TimelineEntry::onFrame(int f) const {
  return frames.empty() || std::find(frames.begin(), frames.end(), f) != frames.end();
}

std::shared_ptr<DisplayObject> Clip::clone() const {
  auto out = std::make_shared<Clip>();
  copyPropertiesTo(*out);
  out->setMouseChildren(mouseChildren());
  // Timeline children are cloned once each, so a named child stays one object across frames;
  // children added by code are copied as they stand.
  for (const auto& entry : timeline_)
    out->timeline_.push_back({entry.child->clone(), entry.frames});
  out->labels_ = labels_;
  out->totalFrames_ = totalFrames_;
  out->currentFrame_ = 0;
  out->showFrame(currentFrame_);
  for (const auto& child : children()) {
    const bool onTimeline = std::any_of(timeline_.begin(), timeline_.end(),
                                        [&](const TimelineEntry& e) { return e.child == child; });
    if (!onTimeline) out->addChild(child->clone());
  }
  if (playing_) out->play();
  return out;
}

void Clip::addTimelineChild(const std::shared_ptr<DisplayObject>& child, std::vector<int> frames) {
  timeline_.push_back({child, std::move(frames)});
  if (timeline_.back().onFrame(currentFrame_)) addChild(child);
}

void Clip::addLabel(const std::string& label, int frame) {
  labels_[label] = frame;
}

void Clip::setTotalFrames(int n) {
  totalFrames_ = std::max(1, n);
  currentFrame_ = 0;
  showFrame(1);
}

std::string Clip::currentLabel() const {
  for (const auto& [label, frame] : labels_)
    if (frame == currentFrame_) return label;
  return {};
}

int Clip::frameOf(const std::string& label) const {
  const auto it = labels_.find(label);
  return it == labels_.end() ? 0 : it->second;
}

void Clip::showFrame(int frame) {
  if (frame < 1 || frame > totalFrames_ || frame == currentFrame_) return;
  currentFrame_ = frame;
  // Timeline children keep their order among themselves; code-added children stay where they are.
  int insertAt = 0;
  for (const auto& entry : timeline_) {
    const int index = getChildIndex(entry.child.get());
    if (entry.onFrame(frame)) {
      if (index < 0)
        addChildAt(entry.child, insertAt++);
      else
        insertAt = index + 1;
    } else if (index >= 0) {
      removeChild(entry.child.get());
    }
  }
}

void Clip::gotoAndStop(int frame) {
  stop();
  showFrame(frame);
}

void Clip::gotoAndStop(const std::string& label) {
  gotoAndStop(frameOf(label));
}

void Clip::gotoAndPlay(int frame) {
  showFrame(frame);
  play();
}

void Clip::gotoAndPlay(const std::string& label) {
  const int frame = frameOf(label);
  if (frame > 0) gotoAndPlay(frame);
}

void Clip::play() {
  if (totalFrames_ <= 1) return;
  playing_ = true;
  if (registered_) return;
  // A clip not held by a shared pointer has nobody to advance it.
  if (auto self = weak_from_this().lock()) {
    playingClips().push_back(std::static_pointer_cast<Clip>(self));
    registered_ = true;
  }
}

void Clip::stop() {
  playing_ = false;
}

void Clip::nextFrame() {
  stop();
  showFrame(currentFrame_ < totalFrames_ ? currentFrame_ + 1 : currentFrame_);
}

void Clip::prevFrame() {
  stop();
  showFrame(currentFrame_ > 1 ? currentFrame_ - 1 : currentFrame_);
}

void Clip::advancePlayingClips() {
  auto& clips = playingClips();
  // Clips that start playing during the advance begin on the next frame.
  const std::size_t count = clips.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto clip = clips[i].lock();
    if (!clip || !clip->playing_) continue;
    clip->showFrame(clip->currentFrame_ < clip->totalFrames_ ? clip->currentFrame_ + 1 : 1);
  }
  std::erase_if(clips, [](const std::weak_ptr<Clip>& w) {
    const auto c = w.lock();
    if (c && c->playing_) return false;
    if (c) c->registered_ = false;
    return true;
  });
}

}  // namespace rt
