// The two expression evaluators of the request hooks: derived values and row
// conditions, after the variable markers have been replaced by values.
#pragma once

#include <string>
#include <string_view>

// The real-number value of an arithmetic text: decimal numbers, "NOW" (the
// current local date and time as a day count), "+", "-", "*", "/" and
// parentheses; "*" and "/" bind tighter, chains go left to right. Never fails:
// an operand without a number counts as 0, unmatched parentheses are ordinary
// characters, division by zero follows floating-point rules.
double numberValue(std::string_view text);

// The truth of a condition: comparisons ("<>", ">=", "<=", ">", "<", "=" on
// texts, byte by byte) and the words true/false, joined by "|" and "&", negated
// by a prefix "!", grouped by parentheses. Characters inside a pair of double
// quotes are never operators. Raises NvException -1 ("Bad logic operand!") for
// an operand it has to evaluate that is neither a comparison nor true/false.
bool truthValue(std::string_view text);

// The text without its enclosing double quotes; unchanged when it does not
// both start and end with one.
std::string unquote(std::string_view text);
