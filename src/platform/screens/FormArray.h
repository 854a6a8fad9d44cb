#pragma once

#include <cstddef>

namespace braidmere {

// An element of a control array on a Designer form ("txtFields(3)", uic's member txtFields_3_): its place
// in the array and its member of the form's struct. A screen that picks its boxes by place keeps a table
// of these, so a box renamed in the form fails to compile rather than when the screen opens.
//   constexpr FormElement<Ui::TaxRateScreen, RecordTextBox> kBoxes[] = {{0,
//   &Ui::TaxRateScreen::txtfields_0_}}; RecordTextBox* box = elementAt(*ui, kBoxes, 0);
template <class Form, class Control>
struct FormElement {
    int index;
    Control* Form::*member;
};

// The control at `index` of the array; nullptr when the form has none there.
template <class Form, class Control, std::size_t N>
Control* elementAt(const Form& form, const FormElement<Form, Control> (&array)[N], int index) {
    for (const FormElement<Form, Control>& element : array) {
        if (element.index == index)
            return form.*element.member;
    }
    return nullptr;
}

} // namespace braidmere
