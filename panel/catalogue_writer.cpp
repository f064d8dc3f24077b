// Writes the face's texts as a gettext catalogue, so that translators work in the tools of
// their trade:
//   catalogue_writer template   the template (.pot) every language's catalogue is merged from
//   catalogue_writer pseudo     a made-up language for the tests: every text accented and about
//                               40 % longer, so that a text left out of the catalogues shows in
//                               plain letters and a text with too little room shows cut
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

// The made-up language: each ASCII letter an accented one, each vowel twice, the whole between
// angle quotes; a placeholder (%1) stays as it is.
std::string Pseudo(std::string_view english) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static const char* const kAccented[] = {
      "å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ɱ", "ñ", "ö", "þ", "ǫ", "ŕ",
      "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž", "Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ",
      "Ķ", "Ļ", "Ṁ", "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
  constexpr std::string_view kVowels = "aeiouAEIOU";
  std::string pseudo = "\u2039";
  for (std::size_t at = 0; at < english.size(); ++at) {
    const char c = english[at];
    if (c == '%' && at + 1 < english.size() && english[at + 1] >= '1' && english[at + 1] <= '9') {
      pseudo += english.substr(at, 2);
      ++at;
      continue;
    }
    const std::size_t letter = kPlain.find(c);
    if (letter == std::string_view::npos) {
      pseudo += c;
      continue;
    }
    pseudo += kAccented[letter];
    if (kVowels.find(c) != std::string_view::npos) {
      pseudo += kAccented[letter];
    }
  }
  return pseudo + "\u203a";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view kind = argc == 2 ? argv[1] : "";
  if (kind != "template" && kind != "pseudo") {
    std::cerr << "usage: catalogue_writer template|pseudo\n";
    return 2;
  }
  const bool pseudo = kind == "pseudo";
  std::cout << "# The words of Velnor Calculator"
            << (pseudo ? ", in a made-up language for the tests.\n" : ".\n")
            << "msgid \"\"\nmsgstr \"\"\n"
            << "\"Project-Id-Version: Velnor Calculator\\n\"\n"
            << "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
            << "\"Last-Translator: Velnor Calculator project\\n\"\n"
            << "\"Language-Team: none\\n\"\n"
            << "\"Language: " << (pseudo ? "qps" : "") << "\\n\"\n"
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
              << "\nmsgstr " << Quoted(pseudo ? Pseudo(text.english) : "") << '\n';
  }
  return 0;
}
