#pragma once
#include <string>

namespace assetgen {

// Builds the XML property-list text the engine reads: one top-level dict, nested dicts by hand.
class PlistWriter {
  public:
    PlistWriter();
    void key(const std::string& k);
    void string(const std::string& k, const std::string& v);
    void integer(const std::string& k, long v);
    void real(const std::string& k, double v);
    void boolean(const std::string& k, bool v);
    void beginDict(const std::string& k);
    void endDict();
    std::string finish();

  private:
    void indent();
    std::string out_;
    int depth_ = 1;
};

std::string xmlEscape(const std::string& s);

}  // namespace assetgen
