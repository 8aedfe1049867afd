#pragma once

namespace engine {

/// The popup's own default stylesheet (litehtml ships none): how block elements, headings,
/// lists, tables and links look before a page says otherwise.
extern const char* const kPageMasterStyle;

}  // namespace engine
