#pragma once
// Print image, the window-model operation: the client area of a loaded
// window, shown or not, goes to the default printer as exactly one page at
// its designed physical size (1440 twips to the inch), in colour whatever the
// queue's default, drawn control by
// control at the printer's resolution. Without a default printer, or when the
// printer does not take the page, the user is told so and the program goes
// on.
namespace zv {

class Form;

// True when the page went to the printer.
bool PrintImage(const Form *form);

} // namespace zv
