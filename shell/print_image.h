#pragma once
// Printing a page on the default printer, as one page in colour (whatever
// the queue's default) at its designed physical size, 1440 twips to the
// inch. Print image is the window-model operation: the client area of a
// loaded window, shown or not, drawn control by control at the printer's
// resolution. Without a default printer, or when the printer does not take
// the page, the user is told so and the program goes on.
#include <functional>

class QPainter;
class QString;

namespace zv {

class Form;

// Draws the page; the painter's origin is the page's top-left corner, the
// two numbers are the device's dots to the inch.
using PagePaint = std::function<void(QPainter &painter, double dpiX, double dpiY)>;

// True when the page went to the printer; the print system lists the job
// under the document name.
bool PrintPage(const QString &documentName, const PagePaint &paint);
bool PrintImage(const Form *form);

} // namespace zv
