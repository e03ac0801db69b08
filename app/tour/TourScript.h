#pragma once

#include <string>
#include <vector>

#include "tour/TourStep.h"

namespace tour {

// The tour is a list of sections, each a list of steps, run in order of `order` (then name) in
// one game session. Each scene's engineer adds a section in a file app/tour/steps_<scene>.cpp:
//
//   #include "tour/TourScript.h"
//   static tour::Section beach(500, "beach", [] {
//       using namespace tour;
//       return std::vector<Step>{tap(640, 300), wait(2.6), shot("beach"), back(), wait(2.6)};
//   });
//
// A section starts and ends on the home screen, so that sections do not depend on each other.
class Section {
  public:
    using Steps = std::vector<Step> (*)();
    Section(int order, std::string name, Steps steps);

    int order() const { return order_; }
    const std::string& name() const { return name_; }
    std::vector<Step> steps() const { return steps_(); }

  private:
    int order_;
    std::string name_;
    Steps steps_;
};

class TourScript {
  public:
    // Sections registered so far, sorted by order, then name.
    static std::vector<const Section*> sections();
    // Only the sections whose name is in `names` (all when empty), in tour order.
    static std::vector<const Section*> select(const std::vector<std::string>& names);
    static void add(const Section* section);
};

}  // namespace tour
