#pragma once
// A linked shader program. Compile and link errors throw std::runtime_error with the driver's
// message: they are faults of this build, found by the first frame of any run.
#include <string_view>

namespace trackside::render {

class GlProgram {
  public:
    GlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 when the program does not use the uniform.
    int Uniform(const char* name) const;

  private:
    unsigned id_ = 0;
};

}  // namespace trackside::render
