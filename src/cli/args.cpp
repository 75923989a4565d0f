/*
 * Sorts command-line words into flags, options with values and positional words, guided by the
 * caller's list of option specs. ParseArgs stops at the first mistake, puts its message in error
 * and returns nothing; on success error is left untouched. Has and Value then answer questions
 * about the result.
 */
#include "cli/args.h"

#include <algorithm>

#include "cli/command.h"

namespace dv::cli {

bool ParsedArgs::Has(std::string_view name) const {
  return Values.find(name) != Values.end() ||
         std::find(Flags.begin(), Flags.end(), name) != Flags.end();
}

// The pointer leads into Values, so it must not outlive these parsed arguments. A plain flag gives
// null here; Has finds it.
const std::string* ParsedArgs::Value(std::string_view name) const {
  const auto it = Values.find(name);
  return it == Values.end() ? nullptr : &it->second;
}

std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                    std::span<const OptionSpec> specs, std::string& error) {
  // Looked for in every word before parsing, so help wins even over an unknown option or when it
  // stands where a value would.
  if (std::any_of(args.begin(), args.end(),
                  [](const std::string& a) { return a == "--help" || a == "-h"; })) {
    ParsedArgs help;
    help.Help = true;
    return help;
  }
  ParsedArgs out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() < 2 || a[0] != '-' || a[1] != '-') {
      // "-x" is refused, while a lone "-" and an empty word are positional.
      if (!a.empty() && a[0] == '-' && a.size() > 1) {
        error = "unknown option " + Shown(a);
        return std::nullopt;
      }
      out.Positional.push_back(a);
      continue;
    }
    std::string name = a.substr(2);
    std::optional<std::string> inlineValue;
    // Split at the first "=" only: "--a=b=c" is option a with value "b=c", and "--a=" gives an
    // empty value, which still counts as given.
    if (const auto eq = name.find('='); eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&](const OptionSpec& s) { return s.Name == name; });
    if (spec == specs.end()) {
      error = "unknown option " + Shown("--" + name);
      return std::nullopt;
    }
    if (out.Has(name)) {
      error = "--" + name + " given twice";
      return std::nullopt;
    }
    if (!spec->TakesValue) {
      if (inlineValue) {
        error = "--" + name + " takes no value";
        return std::nullopt;
      }
      out.Flags.push_back(name);
      continue;
    }
    if (!inlineValue) {
      // The next word is the value, unless it is another option: "--range --json" means the
      // range was forgotten, not that it is "--json".
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        error = "--" + name + " needs a value";
        return std::nullopt;
      }
      // Advancing i consumes the value, so it is not read again as a positional word.
      inlineValue = args[++i];
    }
    out.Values.emplace(name, *inlineValue);
  }
  return out;
}

}  // namespace dv::cli
