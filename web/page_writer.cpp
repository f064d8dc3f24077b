// Writes the browser edition's page from the window's own tables: every control where the window
// has it, with its caption, spoken name, description and place in the tab order, and the lines of
// the schematic. Run at build time:  page_writer <site folder> <version>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/form_fields.h"
#include "panel/banner_drawing.h"
#include "panel/control_table.h"

namespace {

using namespace velnor::layout;

// What the page is, for search engines and for the installed web app.
constexpr std::string_view kSummary =
    "Designs and analyses the resistive pi-network attenuator, exactly.";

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

// A length in the page's unit, the window's pixel at 96 dots per inch, which the style sheet
// scales to the browser window.
std::string Units(int twips) {
  char text[32];
  std::snprintf(text, sizeof text, "calc(%g * var(--u))", twips / kTwipsPerPixel);
  return text;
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
void WriteBanner(std::ostream& svg, const Control& row) {
  using namespace velnor::banner;
  const auto rect = [&svg](const Rect& at) {
    svg << "x=\"" << at.left << "\" y=\"" << at.top << "\" width=\"" << at.width << "\" height=\""
        << at.height << "\"";
  };
  const auto line = [&svg](Point from, Point to) {
    svg << "  <line x1=\"" << from.x << "\" y1=\"" << from.y << "\" x2=\"" << to.x << "\" y2=\""
        << to.y << "\"/>\n";
  };
  const auto text = [&svg](const Text& shown, std::string_view kind) {
    svg << "  <text class=\"" << kind << "\" x=\"" << shown.rect.left << "\" y=\""
        << shown.rect.top + shown.rect.height / 2 << "\" font-size=\"" << shown.pixelSize << "\">"
        << Escaped(shown.text) << "</text>\n";
  };
  svg << "      <svg id=\"" << Escaped(row.name) << "\" class=\"banner\" role=\"img\" aria-label=\""
      << Escaped(row.spokenName) << "\" aria-describedby=\"" << About(row) << "\" viewBox=\"0 0 "
      << kBannerWidth << ' ' << kBannerHeight << "\">\n  <rect class=\"frame\" ";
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
  text(kTitle, "title");
  text(kSubtitle, "subtitle");
  svg << "      </svg>\n";
}

void WriteControl(std::ostream& page, const Control& row) {
  const std::string name = Escaped(row.name);
  switch (row.kind) {
    case ControlKind::ValueBox:
      page << "      <input id=\"" << name << "\" class=\"box " << AlignmentClass(row)
           << "\" type=\"text\" value=\"" << Escaped(row.text) << "\" data-box=\""
           << static_cast<int>(*BoxOf(row.id)) << "\" aria-label=\"" << Escaped(row.spokenName)
           << "\" aria-describedby=\"" << About(row) << "\" title=\"" << Escaped(row.description)
           << "\" autocomplete=\"off\" spellcheck=\"false\" autocapitalize=\"off\""
              " autocorrect=\"off\">\n"
           << "      <span id=\"" << name << "-shown\" class=\"shown " << AlignmentClass(row)
           << "\" aria-hidden=\"true\"></span>\n";
      break;
    case ControlKind::CommandButton:
      page << "      <button id=\"" << name
           << "\" class=\"command\" type=\"button\" data-command=\""
           << static_cast<int>(CommandOf(row.id)) << "\" aria-describedby=\"" << About(row)
           << "\" title=\"" << Escaped(row.description) << "\"";
      if (row.spokenName != row.text) {
        page << " aria-label=\"" << Escaped(row.spokenName) << "\"";
      }
      page << ">" << Escaped(row.text) << "</button>\n";
      break;
    case ControlKind::TextLabel:
      if (row.standsBy) {
        page << "      <label id=\"" << name << "\" class=\"caption\" for=\""
             << Escaped(Row(*row.standsBy).name) << "\">" << Escaped(row.text) << "</label>\n";
      } else {
        page << "      <span id=\"" << name << "\" class=\"caption\">" << Escaped(row.text)
             << "</span>\n";
      }
      return;
    case ControlKind::Picture:
      WriteBanner(page, row);
      break;
  }
  page << "      <span id=\"" << About(row) << "\" hidden>" << Escaped(row.description)
       << "</span>\n";
}

void WritePage(std::ostream& page, std::string_view version) {
  page << R"(<!DOCTYPE html>
<html lang="en">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; connect-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'">
  <meta name="color-scheme" content="light dark">
  <meta name="description" content=")"
       << Escaped(kSummary) << R"(">
  <meta name="generator" content=")"
       << Escaped(kCaption) << ' ' << Escaped(version) << R"(">
  <title>)"
       << Escaped(kCaption) << R"(</title>
  <link rel="manifest" href="manifest.webmanifest">
  <link rel="icon" href="velnor.svg" type="image/svg+xml">
  <link rel="apple-touch-icon" href="velnor-256.png">
  <link rel="stylesheet" href="velnor.css">
  <link rel="stylesheet" href="velnor-layout.css">
  <script src="velnor-module.js" defer></script>
  <script src="velnor.js" defer></script>
</head>
<body>
  <main>
    <h1 class="unseen">)"
       << Escaped(kCaption) << R"(</h1>
    <div id=")"
       << Escaped(kWindowName) << R"(" class="client">
      <svg class="schematic" viewBox="0 0 )"
       << kClientWidth << ' ' << kClientHeight << R"(" aria-hidden="true">
)";
  for (const Line& line : kLines) {
    page << "        <line id=\"" << line.name << "\" x1=\"" << line.x1 << "\" y1=\"" << line.y1
         << "\" x2=\"" << line.x2 << "\" y2=\"" << line.y2 << "\" stroke-width=\""
         << line.widthPixels * kTwipsPerPixel << "\"/>\n";
  }
  page << "      </svg>\n";
  for (const Control* row : InTabOrder()) {
    WriteControl(page, *row);
  }
  page << R"(    </div>
    <p id="Unavailable" class="notice" hidden>This browser cannot run the calculator: it needs WebAssembly, which every current browser has. Open this page in a current Chrome, Edge, Firefox or Safari.</p>
    <noscript><p class="notice">The calculator needs JavaScript, which is turned off in this browser. Turn it on for this page to use the calculator.</p></noscript>
    <div id="Results" class="unseen" role="status" aria-live="polite"></div>
  </main>
  <dialog id="Report" role="alertdialog" aria-modal="true" aria-labelledby="ReportHeadline" aria-describedby="ReportDetail">
    <p class="report-title">)"
       << Escaped(kCaption) << R"(</p>
    <h2 id="ReportHeadline"></h2>
    <p id="ReportDetail"></p>
    <button id="ReportOK" type="button">OK</button>
  </dialog>
</body>
</html>
)";
}

// Where each control sits, in the window's own units.
void WriteLayout(std::ostream& style) {
  style << "/* Where each control sits: written from the window's control table. */\n"
        << ".client { width: " << Units(kClientWidth) << "; height: " << Units(kClientHeight)
        << "; }\n";
  for (const Control& row : kControls) {
    const std::string place = "{ left: " + Units(row.rect.left) + "; top: " + Units(row.rect.top) +
                              "; width: " + Units(row.rect.width) +
                              "; height: " + Units(row.rect.height) + "; }\n";
    style << '#' << row.name << ' ' << place;
    if (row.kind == ControlKind::ValueBox) {
      style << '#' << row.name << "-shown " << place;
    }
  }
}

void WriteManifest(std::ostream& manifest) {
  manifest << R"({
  "name": ")"
           << kCaption << R"(",
  "short_name": ")"
           << kWindowName << R"(",
  "description": ")"
           << kSummary << R"(",
  "start_url": "./index.html",
  "scope": "./",
  "display": "standalone",
  "icons": [
    { "src": "velnor.svg", "sizes": "any", "type": "image/svg+xml" },
    { "src": "velnor-256.png", "sizes": "256x256", "type": "image/png" },
    { "src": "velnor-128.png", "sizes": "128x128", "type": "image/png" }
  ]
}
)";
}

bool Write(const std::string& path, void (*write)(std::ostream&)) {
  std::ofstream file(path, std::ios::binary);
  write(file);
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: page_writer <site folder> <version>\n";
    return 2;
  }
  const std::string site = argv[1];
  static std::string version;
  version = argv[2];
  const bool written =
      Write(site + "/index.html", [](std::ostream& out) { WritePage(out, version); }) &&
      Write(site + "/velnor-layout.css", WriteLayout) &&
      Write(site + "/manifest.webmanifest", WriteManifest);
  if (!written) {
    std::cerr << "page_writer: cannot write into " << site << "\n";
    return 1;
  }
  return 0;
}
