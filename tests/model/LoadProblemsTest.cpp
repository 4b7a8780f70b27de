// The text of a load problem's reason: its values go into the marks of the
// kind's text, and nothing a translator or the data writes is read twice.

#include "model/LoadProblems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mr {
namespace {

TEST(LoadProblems, ValuesGoIntoTheirMarksOnce) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"{0} of {1}", {"a", "b"}, "a of b"},
        {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
        {"a value with a mark: {0}", {"{1}"}, "a value with a mark: {1}"},  // values are not read for marks
        {"{2} has no value, {x} is no mark, { and }", {"a"}, "{2} has no value, {x} is no mark, { and }"},
        {"{0}{0}", {"ab"}, "abab"},
        {"ends open {", {"a"}, "ends open {"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;

    // The constant a fault lay in follows the reason.
    const TReason r{TReasonKind::NotANumber, {"lots"}, "ARMOR_BONUS"};
    EXPECT_EQ(ReasonText(r, ReasonEnglish(r.Kind), InConstantEnglish),
              "\"lots\" is not a number (in the constant \"ARMOR_BONUS\")");
}

}  // namespace
}  // namespace mr
