// Writes the browser edition's page from the window's own tables into its template
// (site/index.html.in): every control where the window has it, with its caption, spoken name,
// description and place in the tab order, the lines of the schematic, the face's rule for fitting
// a long number, and the page's scripts with the calculations' module. Run at build time:
//   page_writer <page template> <module script> <site folder> <version> [<language> <catalogue>]...
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_fields.h"
#include "panel/banner_drawing.h"
#include "panel/catalogue.h"
#include "panel/control_table.h"
#include "panel/languages.h"
#include "panel/number_fitting.h"
#include "panel/words.h"
#include "web/csp_hash.h"
#include "web/json_writer.h"

namespace {

using namespace velnor::layout;
using velnor::panel::Description;
using velnor::panel::Shown;
using velnor::panel::SpokenName;
namespace fitting = velnor::fitting;
namespace json = velnor::json;

using velnor::panel::Words;
namespace context = velnor::panel::context;

// One edition of the page: English, or a language of the catalogues.
struct Language {
  std::string code;  // the catalogue's, "pt_BR"; empty for English
  velnor::panel::Catalogue catalogue;

  Words words() const { return code.empty() ? Words() : catalogue.words(); }
  std::string said(std::string_view context, std::string_view english) const {
    return velnor::panel::Said(words(), context, english);
  }
  // The language's tag, as a page's lang attribute has it ("pt-BR").
  std::string tag() const {
    std::string tag = code.empty() ? "en" : code;
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
  }
  // A file of this edition: "index.html", "index.de.html".
  std::string file(std::string_view stem, std::string_view extension) const {
    return std::string(stem) + (code.empty() ? "" : "." + code) + "." + std::string(extension);
  }
};

std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A number as a style sheet writes it: no trailing zeros, no exponent at these sizes.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Twips in the window's pixels at 96 dots per inch.
std::string PixelsOf(int twips) {
  return Number(twips / kTwipsPerPixel);
}

// A length in the page's unit, the window's pixel at 96 dots per inch, which the style sheet
// scales to the browser window.
std::string Units(int twips) {
  return "calc(" + PixelsOf(twips) + " * var(--u))";
}

// The controls in the order the Tab key visits them; the page's order is its tab order.
std::vector<const Control*> InTabOrder() {
  std::vector<const Control*> order;
  for (const Control& row : kControls) {
    order.push_back(&row);
  }
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    const auto key = [](const Control* row) {
      return row->tabIndex == kNoTab ? static_cast<int>(kControls.size()) : row->tabIndex;
    };
    return key(a) < key(b);
  });
  return order;
}

std::string AlignmentClass(const Control& row) {
  return row.alignment == Alignment::Centre ? "centre" : "left";
}

// The ids the page's script and its tests find things by.
std::string About(const Control& row) {
  return std::string(row.name) + "-about";
}

// The banner as the window draws it, drawn in the page itself (an SVG image would be a document of
// its own to lay out before the page is ready); velnor.css colours it for light and dark.
void WriteBanner(std::ostream& svg, const Control& row, const Language& language) {
  using namespace velnor::banner;
  const auto rect = [&svg](const Rect& at) {
    svg << "x=\"" << at.left << "\" y=\"" << at.top << "\" width=\"" << at.width << "\" height=\""
        << at.height << "\"";
  };
  const auto line = [&svg](Point from, Point to) {
    svg << "  <line x1=\"" << from.x << "\" y1=\"" << from.y << "\" x2=\"" << to.x << "\" y2=\""
        << to.y << "\"/>\n";
  };
  const auto text = [&svg](const Text& shown, std::string_view kind, std::string_view words) {
    svg << "  <text class=\"" << kind << "\" x=\"" << shown.rect.left << "\" y=\""
        << shown.rect.top + shown.rect.height / 2 << "\" font-size=\"" << shown.pixelSize << "\"";
    // The page's script presses another language's words into their room where they are longer.
    if (words != shown.text) {
      svg << " data-room=\"" << shown.rect.width << "\"";
    }
    svg << ">" << Escaped(words) << "</text>\n";
  };
  svg << "      <svg id=\"" << Escaped(row.name) << "\" class=\"banner\" role=\"img\" aria-label=\""
      << Escaped(SpokenName(row, language.words())) << "\" aria-describedby=\"" << About(row)
      << "\" viewBox=\"0 0 " << kBannerWidth << ' ' << kBannerHeight
      << "\">\n  <rect class=\"frame\" ";
  rect(kFrame);
  svg << " rx=\"" << kFrameRadius << "\"/>\n<g stroke-width=\"" << kInkWidth << "\">\n";
  line(kConductor[0], kConductor[1]);
  for (const Point& terminal : kConductor) {
    svg << "  <circle cx=\"" << terminal.x << "\" cy=\"" << terminal.y << "\" r=\""
        << kTerminalRadius << "\"/>\n";
  }
  for (double x : kShuntsAt) {
    line({x, kConductor[0].y}, {x, kGroundY});
    for (const Bar& bar : kGroundBars) {
      line({x - bar.halfWidth, kGroundY + bar.below}, {x + bar.halfWidth, kGroundY + bar.below});
    }
  }
  for (const Rect& body : {ShuntBody(kShuntsAt[0]), ShuntBody(kShuntsAt[1]), kSeriesBody}) {
    svg << "  <rect class=\"body\" ";
    rect(body);
    svg << "/>\n";
  }
  svg << "</g>\n";
  text(kTitle, "title", kTitle.text);
  text(kSubtitle, "subtitle", language.said(context::kAbout, kSubtitle.text));
  svg << "      </svg>\n";
}

void WriteControl(std::ostream& page, const Control& row, const Language& language) {
  const std::string name = Escaped(row.name);
  const Words words = language.words();
  const std::string text = Escaped(Shown(row, words));
  const std::string spokenName = Escaped(SpokenName(row, words));
  const std::string description = Escaped(Description(row, words));
  switch (row.kind) {
    case ControlKind::ValueBox:
      page << "      <input id=\"" << name << "\" class=\"box " << AlignmentClass(row)
           << "\" type=\"text\" value=\"" << text << "\" data-box=\""
           << static_cast<int>(*BoxOf(row.id)) << "\" aria-label=\"" << spokenName
           << "\" aria-describedby=\"" << About(row) << "\" title=\"" << description
           << "\" autocomplete=\"off\" spellcheck=\"false\" autocapitalize=\"off\""
              " autocorrect=\"off\">\n"
           << "      <span id=\"" << name << "-shown\" class=\"shown " << AlignmentClass(row)
           << "\" aria-hidden=\"true\"></span>\n";
      break;
    case ControlKind::CommandButton:
      page << "      <button id=\"" << name
           << "\" class=\"command\" type=\"button\" data-command=\""
           << static_cast<int>(CommandOf(row.id)) << "\" aria-describedby=\"" << About(row)
           << "\" title=\"" << description << "\"";
      if (spokenName != text) {
        page << " aria-label=\"" << spokenName << "\"";
      }
      page << ">" << text << "</button>\n";
      break;
    case ControlKind::TextLabel:
      if (row.standsBy) {
        page << "      <label id=\"" << name << "\" class=\"caption\" for=\""
             << Escaped(Row(*row.standsBy).name) << "\">" << text << "</label>\n";
      } else {
        page << "      <span id=\"" << name << "\" class=\"caption\">" << text << "</span>\n";
      }
      return;
    case ControlKind::Picture:
      WriteBanner(page, row, language);
      break;
  }
  page << "      <span id=\"" << About(row) << "\" hidden>" << description << "</span>\n";
}

// The page's template with each {{slot}} filled in. Throws on a slot it has no value for, and on a
// value no slot takes, so that the template and the writer cannot drift apart unseen.
std::string Filled(std::string_view page, const std::map<std::string_view, std::string>& slots) {
  std::string out;
  std::set<std::string_view> used;
  for (;;) {
    const std::size_t open = page.find("{{");
    out += page.substr(0, open);
    if (open == std::string_view::npos) {
      break;
    }
    const std::size_t close = page.find("}}", open);
    const std::string_view name = page.substr(open + 2, close - open - 2);
    const auto value = slots.find(name);
    if (close == std::string_view::npos || value == slots.end()) {
      throw std::runtime_error("the template has a slot with no value: " + std::string(name));
    }
    out += value->second;
    used.insert(name);
    page.remove_prefix(close + 2);
  }
  for (const auto& [name, value] : slots) {
    if (!used.contains(name)) {
      throw std::runtime_error("the template has no slot " + std::string(name));
    }
  }
  return out;
}

// The words the module's reports and results are made of, as the page hands them to it: a JSON
// object of each key (context, 0x04, English) and its translation. English needs none.
std::string ModuleWords(const Language& language) {
  json::Members words;
  for (const auto& [key, translation] : language.catalogue.entries()) {
    const std::string_view context = std::string_view(key).substr(0, key.find('\x04'));
    if (std::ranges::find(context::kOfAnOutcome, context) != context::kOfAnOutcome.end()) {
      words.emplace_back(key, json::String(translation));
    }
  }
  return language.code.empty() ? "{}" : json::Object(words, 0);
}

// The languages the page is written in besides English, for the script that opens the user's:
// [{"code": "de", "tag": "de", "otherScripts": [...]}, ...].
std::string LanguagesJson(const std::vector<Language>& languages) {
  std::vector<std::string> list;
  for (const Language& language : languages) {
    std::vector<std::string> otherScripts;
    for (const std::string_view tag : velnor::panel::OtherScriptsOf(language.code)) {
      otherScripts.push_back(json::String(tag));
    }
    list.push_back(json::Object(
        {{"code", json::String(language.code)}, {"otherScripts", json::Array(otherScripts, 0)}},
        0));
  }
  return json::Array(list, 0);
}

// The schematic's lines, in twips; the phone's drawing names none, the window's lines being the
// ones found by name.
template <std::size_t N>
std::string Schematic(const std::array<Line, N>& lines, bool named) {
  std::ostringstream schematic;
  for (const Line& line : lines) {
    schematic << "        <line ";
    if (named) {
      schematic << "id=\"" << line.name << "\" ";
    }
    schematic << "x1=\"" << line.x1 << "\" y1=\"" << line.y1 << "\" x2=\"" << line.x2 << "\" y2=\""
              << line.y2 << "\" stroke-width=\"" << line.widthPixels * kTwipsPerPixel << "\"/>\n";
  }
  return schematic.str();
}

// What is written into every page, so that no file is read before the calculator can start: the
// style sheet (the page's own and the layout written from the control table); the script that
// opens the reader's language (the English page's alone, first in its head; a translated page is
// already the reader's); the calculations' module, in the head, read before the body is drawn; and
// the page's own script, after everything it uses.
struct Inlined {
  std::string style;
  std::string chooser;
  std::string module;
  std::string script;
};

std::string LanguageScript(const Language& language, const Inlined& inlined) {
  return language.code.empty() ? "  <script>" + inlined.chooser + "</script>\n" : "";
}

// The page's policy lets exactly these scripts run.
std::string ScriptHashes(const Language& language, const Inlined& inlined) {
  std::string sources;
  if (language.code.empty()) {
    sources += " " + velnor::web::HashSource(inlined.chooser);
  }
  return sources + " " + velnor::web::HashSource(inlined.module) + " " +
         velnor::web::HashSource(inlined.script);
}

std::string Page(std::string_view pageTemplate, std::string_view version, const Language& language,
                 const std::string& languages, const Inlined& inlined) {
  std::ostringstream controls;
  for (const Control* row : InTabOrder()) {
    WriteControl(controls, *row, language);
  }
  return Filled(
      pageTemplate,
      {
          {"language", language.tag()},
          {"languages", Escaped(languages)},
          {"style", inlined.style},
          {"style-hash", " " + velnor::web::HashSource(inlined.style)},
          {"language-script", LanguageScript(language, inlined)},
          {"script-hashes", ScriptHashes(language, inlined)},
          {"module", inlined.module},
          {"page-script", inlined.script},
          {"manifest", language.file("manifest", "webmanifest")},
          {"summary", Escaped(language.said(context::kPage, velnor::panel::kPageSummary))},
          {"no-webassembly", Escaped(language.said(context::kPage, velnor::panel::kNoWebAssembly))},
          {"no-script", Escaped(language.said(context::kPage, velnor::panel::kNoScript))},
          {"ok", Escaped(language.said(context::kButton, velnor::panel::kOK))},
          // JSON inside a script element, where no '<' is left to end it.
          {"words", ModuleWords(language)},
          {"caption", Escaped(kCaption)},
          {"version", Escaped(version)},
          {"window-name", Escaped(kWindowName)},
          {"client-width", std::to_string(kClientWidth)},
          {"client-height", std::to_string(kClientHeight)},
          {"schematic", Schematic(kLines, true)},
          {"phone-width", std::to_string(phone::kClientWidth)},
          {"phone-height", std::to_string(phone::kClientHeight)},
          {"phone-schematic", Schematic(phone::kLines, false)},
          {"controls", controls.str()},
          // The face's rule for fitting a long number, which the page's script follows.
          {"smallest-legible-pixels", std::to_string(fitting::kSmallestLegiblePixels)},
          {"exponent-pattern", Escaped(fitting::kExponentPattern)},
      });
}

// The page's unit at its largest, in CSS pixels to the window's pixel, where there is room; and
// the page's margins on both sides together (velnor.css pads <main> by half of them).
constexpr double kLargestUnit = 1.5;
constexpr int kMarginPixels = 16;

std::string Pixels(double pixels) {
  return Number(pixels) + "px";
}

// Each control's place, for the arrangement `placeOf` gives.
void WritePlaces(std::ostream& style, const std::function<TwipRect(const Control&)>& placeOf,
                 std::string_view indent) {
  for (const Control& row : kControls) {
    const TwipRect rect = placeOf(row);
    const std::string place = "{ left: " + Units(rect.left) + "; top: " + Units(rect.top) +
                              "; width: " + Units(rect.width) + "; height: " + Units(rect.height) +
                              "; }\n";
    style << indent << '#' << row.name << ' ' << place;
    if (row.kind == ControlKind::ValueBox) {
      style << indent << '#' << row.name << "-shown " << place;
    }
  }
}

// Where each control sits, in the window's own units: the window's arrangement, and the phone's
// where the window's would be shown smaller than its full size.
void WriteLayout(std::ostream& style) {
  // The unit grows to kLargestUnit where there is room and shrinks to the screen's width, so the
  // page never scrolls sideways; --client-width is the arrangement's width in its pixels.
  style << "/* Where each control sits: written from the window's control table. */\n"
        << ":root { --client-width: " << PixelsOf(kClientWidth) << "; --u: min("
        << Pixels(kLargestUnit) << ", calc((100vw - " << Pixels(kMarginPixels)
        << ") / var(--client-width))); }\n"
        << ".client { width: " << Units(kClientWidth) << "; height: " << Units(kClientHeight)
        << "; }\n";
  WritePlaces(
      style, [](const Control& row) { return row.rect; }, "");
  // The window's arrangement is kept wherever it is shown at its full size, its text 16.5 px. Any
  // narrower and it would shrink with the width, its text below the 16 px a phone's reader needs
  // (13.6 px at 200 % zoom in a window 1280 wide, 7 px on a phone 360 wide): there the phone's
  // arrangement takes over, its text at least that size from a phone 320 wide up. The point is
  // the window's width at its full size, in CSS pixels, which is also the size zoom works in.
  const double fullWidth = kClientWidth / kTwipsPerPixel * kLargestUnit + kMarginPixels;
  const auto scaled = [](int pixels, bool shrunk) {
    return "calc(" + std::to_string(pixels) + " * var(--u)" + (shrunk ? " * var(--f))" : ")");
  };
  // The phone's unit: its pixel as the narrowest phone's, larger on a wider screen, to no more than
  // the window's largest; on a screen on its side, no larger than the height asks for, so that
  // less of the page is scrolled to.
  style << "\n/* On a phone, and in a narrow or much zoomed window: the phone's arrangement. */\n"
        << "@media not all and (min-width: " << Pixels(fullWidth) << ") {\n"
        << "  :root { --client-width: " << PixelsOf(phone::kClientWidth) << "; --u: min("
        << Pixels(kLargestUnit) << ", calc((100vw - " << Pixels(kMarginPixels)
        << ") / var(--client-width)), max(1px, calc((100vh - " << Pixels(kMarginPixels) << ") / "
        << PixelsOf(phone::kClientHeight) << "))); }\n"
        << "  .client { width: " << Units(phone::kClientWidth)
        << "; height: " << Units(phone::kClientHeight) << "; }\n"
        << "  .schematic.window { display: none; }\n"
        << "  .schematic.phone { display: inline; }\n"
        // A caption wraps onto its second line rather than shrink, and sits by its box; one too
        // long for its room runs out below, where the script sees it and makes the text smaller.
        << "  .caption { font-size: " << scaled(phone::kCaptionPixels, true)
        << "; line-height: " << scaled(phone::kCaptionLinePixels, false)
        << "; white-space: normal; display: flex; align-items: safe flex-end; }\n"
        << "  .box, .shown { font-size: " << scaled(phone::kTextPixels, false) << "; }\n"
        << "  .command { font-size: " << scaled(phone::kTextPixels, true) << "; }\n"
        << "  #ReportOK { min-width: max(6em, " << Pixels(phone::kTouchPixels)
        << "); min-height: " << Pixels(phone::kTouchPixels) << "; }\n";
  WritePlaces(
      style, [](const Control& row) { return phone::PlaceOf(row.id); }, "  ");
  style << "}\n";
}

void WriteManifest(std::ostream& manifest, const Language& language) {
  const auto icon = [](std::string_view file, std::string_view sizes, std::string_view type) {
    return json::Object(
        {{"src", json::String(file)}, {"sizes", json::String(sizes)}, {"type", json::String(type)}},
        2, true);
  };
  manifest << json::Object(
                  {
                      {"name", json::String(kCaption)},
                      {"short_name", json::String(kWindowName)},
                      {"description",
                       json::String(language.said(context::kPage, velnor::panel::kPageSummary))},
                      {"lang", json::String(language.tag())},
                      {"start_url", json::String("./" + language.file("index", "html"))},
                      {"scope", json::String("./")},
                      {"display", json::String("standalone")},
                      {"icons", json::Array({icon("velnor.svg", "any", "image/svg+xml"),
                                             icon("velnor-256.png", "256x256", "image/png"),
                                             icon("velnor-128.png", "128x128", "image/png")},
                                            1)},
                  },
                  0)
           << "\n";
}

bool Write(const std::string& path, const std::function<void(std::ostream&)>& write) {
  std::ofstream file(path, std::ios::binary);
  write(file);
  return static_cast<bool>(file);
}

// Whether a text can stand inside the page's <script> or <style> element as it is: nothing in it
// may end the element or begin a comment, which would change where the browser takes it to end;
// and no carriage return, which the browser drops before it checks the text against its hash.
bool WritableInto(std::string_view element, std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("</" + std::string(element)) == std::string::npos &&
         lower.find("<!--") == std::string::npos && lower.find('\r') == std::string::npos;
}

// Whether the module decodes its WebAssembly with the browser's decoder: module_decoding.js,
// appended to it, declares the module's decoding function a second time, and the later declaration
// is the one that runs. A module that names or declares it otherwise would decode in its own loop.
bool DecodesInTheBrowser(std::string_view module) {
  constexpr std::string_view kDeclaration = "function intArrayFromBase64(";
  const std::size_t first = module.find(kDeclaration);
  const std::size_t last = module.rfind(kDeclaration);
  return first != std::string_view::npos && first != last &&
         module.find(kDeclaration, first + 1) == last &&
         module.substr(last, 200).find("Uint8Array.fromBase64") != std::string_view::npos;
}

// The whole of a file, or nothing where it cannot be read.
std::optional<std::string> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return file ? std::optional(text.str()) : std::nullopt;
}

// A file to write as it is into the page's <style> or <script> element; nothing, with the reason
// said, where it cannot be read or cannot stand there.
std::optional<std::string> ReadToWriteInto(std::string_view element, const std::string& path) {
  std::optional<std::string> text = Read(path);
  if (!text) {
    std::cerr << "page_writer: cannot read " << path << "\n";
  } else if (!WritableInto(element, *text)) {
    std::cerr << "page_writer: " << path << " holds text that would end its <" << element
              << "> early in the page, or a carriage return\n";
    text.reset();
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || argc % 2 == 0) {
    std::cerr << "usage: page_writer <page template> <module script> <site folder> <version> "
                 "[<language> <compiled catalogue>]...\n";
    return 2;
  }
  const std::optional<std::string> pageTemplate = Read(argv[1]);
  if (!pageTemplate) {
    std::cerr << "page_writer: cannot read " << argv[1] << "\n";
    return 1;
  }
  // The page's own scripts and style sheet lie beside the template (web/site/).
  const std::string templatePath = argv[1];
  const std::string folder = templatePath.substr(0, templatePath.find_last_of('/') + 1);
  const std::optional<std::string> style = ReadToWriteInto("style", folder + "velnor.css");
  const std::optional<std::string> chooser =
      ReadToWriteInto("script", folder + "velnor-language.js");
  const std::optional<std::string> module = ReadToWriteInto("script", argv[2]);
  const std::optional<std::string> script = ReadToWriteInto("script", folder + "velnor.js");
  if (!style || !chooser || !module || !script) {
    return 1;
  }
  if (!DecodesInTheBrowser(*module)) {
    std::cerr << "page_writer: " << argv[2]
              << " does not take its decoding of the WebAssembly from module_decoding.js\n";
    return 1;
  }
  std::ostringstream layout;
  WriteLayout(layout);
  const Inlined inlined{.style = *style + "\n" + layout.str(),
                        .chooser = *chooser,
                        .module = *module,
                        .script = *script};
  const std::string site = argv[3];
  const std::string_view version = argv[4];
  std::vector<Language> languages;
  for (int at = 5; at + 1 < argc; at += 2) {
    const std::optional<std::string> compiled = Read(argv[at + 1]);
    const velnor::panel::Catalogue catalogue =
        velnor::panel::Catalogue::FromCompiled(compiled.value_or(""));
    if (catalogue.entries().empty()) {
      std::cerr << "page_writer: no catalogue in " << argv[at + 1] << "\n";
      return 1;
    }
    languages.push_back({.code = argv[at], .catalogue = catalogue});
  }
  const std::string languageList = LanguagesJson(languages);
  // English first, then each language: its page and its manifest.
  languages.insert(languages.begin(), Language{});
  // Filled before any file is opened: a template that does not fit leaves no half-written page.
  std::vector<std::string> pages;
  try {
    for (const Language& language : languages) {
      pages.push_back(Page(*pageTemplate, version, language, languageList, inlined));
    }
  } catch (const std::exception& failure) {
    std::cerr << "page_writer: " << failure.what() << "\n";
    return 1;
  }
  bool written = true;
  for (std::size_t at = 0; at < languages.size(); ++at) {
    const Language& language = languages[at];
    written = written &&
              Write(site + "/" + language.file("index", "html"),
                    [&pages, at](std::ostream& out) { out << pages[at]; }) &&
              Write(site + "/" + language.file("manifest", "webmanifest"),
                    [&language](std::ostream& out) { WriteManifest(out, language); });
  }
  if (!written) {
    std::cerr << "page_writer: cannot write into " << site << "\n";
    return 1;
  }
  return 0;
}
