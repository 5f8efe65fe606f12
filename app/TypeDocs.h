#pragma once
#include <string>

namespace trackside::app {

// Every component, asset and record type scene files can use, with its fields (type and
// default) and invokable methods, as a Markdown page (docs/components.md is this output).
std::string TypeReferenceMarkdown();

}  // namespace trackside::app
