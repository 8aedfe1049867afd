/*
 * Holds the base CSS as one constant string: it sets which elements form blocks, table parts or
 * list items, hides those whose text is not page content, and gives headings, lists and links
 * their plain look.
 */
#include "engine/web/page/master_style.h"

namespace engine {

// Em sizes build on the body's 16px: a top-level h1 at 2em comes to 32px, and its 0.67em margin
// counts from that, about 21px. The generic names sans-serif and monospace matter to PageCanvas,
// which picks FreeSans and FreeMono by searching for "sans" and "mono".
const char* const kPageMasterStyle = R"css(
html { display: block; }
head, script, style, title, meta, link, noscript, template { display: none; }
body { display: block; margin: 8px; font-family: sans-serif; font-size: 16px; color: #000; }
div, p, section, article, header, footer, nav, main, aside, figure, form, fieldset, address, center,
blockquote, pre, hr, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd { display: block; }
p, blockquote, figure, pre, ul, ol, dl { margin-top: 1em; margin-bottom: 1em; }
center { text-align: center; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.75em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 0.83em 0; font-weight: bold; }
h4, h5, h6 { margin: 1em 0; font-weight: bold; }
b, strong, th { font-weight: bold; }
i, em, cite, var { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
pre, code, tt, kbd, samp { font-family: monospace; }
pre { white-space: pre; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub, sup { font-size: 0.83em; }
a:link, a:visited, a { color: #0645ad; text-decoration: underline; cursor: pointer; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
dd { margin-left: 40px; }
hr { border: 1px inset #999; margin: 0.5em auto; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; vertical-align: inherit; }
caption { display: table-caption; text-align: center; }
input, button, select, textarea { display: inline-block; }
)css";

}  // namespace engine
