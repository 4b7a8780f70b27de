// The column of fixed ability buttons at the right edge.

#include <QLabel>
#include <QPushButton>

#include "app/Controls.h"
#include "app/Form1.h"

using namespace mrapp;

void TForm1::CreateAbilityButtons() {
    Label7 = PlaceAuto<QLabel>(Client, "Label7", 1520, 8, QStringLiteral("Fähigkeiten"));
    // Two columns of 16 at their design places, all hidden.
    const std::vector<int>& numbers = mr::TView::AbilityButtonNumbers();
    std::vector<QPushButton*> all;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::string name = "Button" + std::to_string(numbers[k]);
        const int column = int(k / 16), row = int(k % 16);
        auto* b = PlaceButton(Client, name.c_str(), Q(name), 1520 + 120 * column, 24 + 60 * row, 104, 48);
        // Pressed while its ability is switched on or its upgrade bought.
        b->setCheckable(true);
        b->hide();
        all.push_back(b);
    }
    // Unit 1: upper eight of the left column, then of the right; unit 2 the lower eights.
    CBL1.assign(all.begin(), all.begin() + 8);
    CBL1.insert(CBL1.end(), all.begin() + 16, all.begin() + 24);
    CBL2.assign(all.begin() + 8, all.begin() + 16);
    CBL2.insert(CBL2.end(), all.begin() + 24, all.end());
}
