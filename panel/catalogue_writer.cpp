// Writes the face's texts as the template (.pot) of the catalogues, which every language's is
// merged from, so that translators work in the tools of their trade:
//   catalogue_writer template
#include <iostream>
#include <string>
#include <string_view>

#include "panel/words.h"

namespace {

// A text as a quoted string of a catalogue.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
    }
    quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return quoted + '"';
}

// A comment for translators, in lines of about 76 characters.
void WriteComment(std::ostream& out, std::string_view comment) {
  while (!comment.empty()) {
    std::size_t end = comment.size();
    if (end > 76) {
      end = comment.rfind(' ', 76);
      end = end == std::string_view::npos || end == 0 ? comment.find(' ') : end;
      end = end == std::string_view::npos ? comment.size() : end;
    }
    out << "#. " << comment.substr(0, end) << '\n';
    comment.remove_prefix(std::min(comment.size(), end + 1));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 || std::string_view(argv[1]) != "template") {
    std::cerr << "usage: catalogue_writer template\n";
    return 2;
  }
  std::cout << "# The words of Velnor Calculator.\n"
            << "msgid \"\"\nmsgstr \"\"\n"
            << "\"Project-Id-Version: Velnor Calculator\\n\"\n"
            << "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
            << "\"Last-Translator: Velnor Calculator project\\n\"\n"
            << "\"Language-Team: none\\n\"\n"
            << "\"Language: \\n\"\n"
            << "\"MIME-Version: 1.0\\n\"\n"
            << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            << "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const velnor::panel::TextToTranslate& text : velnor::panel::AllTexts()) {
    std::cout << '\n';
    WriteComment(std::cout, text.comment);
    if (text.english.find('%') != std::string_view::npos) {
      std::cout << "#, qt-format\n";
    }
    std::cout << "msgctxt " << Quoted(text.context) << "\nmsgid " << Quoted(text.english)
              << "\nmsgstr \"\"\n";
  }
  return 0;
}
