// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/quote_binding.h"

#include <optional>
#include <string>

#include "calculator/calculate_trade.h"
#include "calculator/sixteenths.h"
#include "calculator/trade.h"
#include "python/problem_text.h"
#include "python/schedule_binding.h"
#include "python/typed_numbers.h"

namespace py = pybind11;

namespace zv {

namespace {

// A quoted trade: the inputs as read, the price texts as rewritten, the
// eight results; every number a single, as the window stores it.
struct QuoteRecord {
    std::string company;
    Single shares = 0;
    Single price = 0;
    // Built by Rewritten from what was read, so it can differ from the text the caller passed.
    std::string priceText;
    Single contracts = 0;
    Single premium = 0;
    std::string premiumText;
    // Holds the four inputs again, as CalculateResults needs them, and receives the eight results
    // that the Python properties read.
    Trade trade;
};

// The names of the record's fields, in zvquote's order of columns.
constexpr const char *FieldNames[] = {"company",
                                      "shares",
                                      "price",
                                      "price_text",
                                      "contracts",
                                      "premium",
                                      "premium_text",
                                      "stock_cost",
                                      "stock_commission",
                                      "stock_investment",
                                      "stock_return",
                                      "option_premiums",
                                      "option_commission",
                                      "option_investment",
                                      "option_return"};

// The order must match FieldNames entry for entry, because _asdict and __repr__ pair the two by
// index and __eq__ compares the whole tuple.
py::tuple Values(const QuoteRecord &q)
{
    const Trade &t = q.trade;
    // Widening a single to a double is exact, so Python sees the stored value itself.
    auto f = [](Single value) { return py::float_(static_cast<double>(value)); };
    return py::make_tuple(q.company, f(q.shares), f(q.price), q.priceText, f(q.contracts), f(q.premium), q.premiumText,
                          f(t.StkCost), f(t.StkCom), f(t.StkInv), f(t.StkRet), f(t.OptPrem), f(t.OptCom), f(t.OptInv),
                          f(t.OptRet));
}

// A field given as a text is that text; as a whole number (int, NumPy's
// integers), its digits; as any other number, the text typed for it
// (python/typed_numbers.h).
bool IsText(const py::handle &value)
{
    return py::isinstance<py::str>(value);
}
bool IsWhole(const py::handle &value)
{
    // Asks whether the type offers __index__, which a Python float does not: 100 is whole, 100.0
    // is not.
    return !IsText(value) && PyIndex_Check(value.ptr());
}
bool IsNumber(const py::handle &value)
{
    // Whole numbers pass this test as well, so callers must try IsWhole first where the difference
    // matters.
    return !IsText(value) && PyNumber_Check(value.ptr());
}

// Raises TypeError, for a list given as shares "shares: a number or a text, not <class 'list'>".
// As it never returns, callers need no return after it.
[[noreturn]] void NotAField(const char *field, const py::handle &value)
{
    throw py::type_error(std::string(field) + ": a number or a text, not "
                         + py::repr(py::type::of(value)).cast<std::string>());
}

std::string CountText(const char *field, const py::handle &value)
{
    if (IsText(value))
        return value.cast<std::string>();
    // Tried before the general number case so that the digits come from Python's own integer.
    // Through a double, 9007199254740993 would lose its last digit.
    if (IsWhole(value)) {
        // PyNumber_Index gives a new reference, which the object takes over and releases.
        const auto whole = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
        // The check in IsWhole looks only at the type, so the conversion itself can still fail;
        // the Python error already set is passed on.
        if (!whole)
            throw py::error_already_set();
        return py::str(whole).cast<std::string>();
    }
    if (IsNumber(value))
        return CountAsTyped(value.cast<double>());
    NotAField(field, value);
}

// A number and a text with the same digits differ here: the number 25.5 is 25 1/2 dollars, while
// the text "25.5" goes on unchanged and is read as 25 5/16. A whole number needs no conversion,
// since its digits are plain dollars.
std::optional<std::string> PriceText(const char *field, const py::handle &value)
{
    if (IsText(value) || IsWhole(value))
        return CountText(field, value);
    if (!IsNumber(value))
        NotAField(field, value);
    std::string text;
    // No exception yet: the missing text goes to ReadTypedRow, which reports it as a problem with
    // the field, and Quote raises that as ValueError.
    if (!PriceAsTyped(value.cast<double>(), text))
        return std::nullopt;
    return text;
}

// With "25" and 8 sixteenths this gives "25 1/2", with 0 sixteenths just "25". Nothing is put
// between the parts here, so any blank must come with them.
std::string Rewritten(std::string_view whole, int sixteenths)
{
    return std::string(whole).append(sixteenths != 0 ? FractionText(sixteenths) : std::string_view());
}

// All arguments are converted before any field is read by the boxes' rules. A premium of the wrong
// type therefore raises TypeError even when the shares text would be refused with ValueError.
QuoteRecord Quote(const py::object &shares, const py::object &price, const py::object &contracts,
                  const py::object &premium, const py::object &scheduleArgument, const py::object &companyArgument)
{
    if (!IsText(companyArgument))
        throw py::type_error("company: a text, not " + py::repr(py::type::of(companyArgument)).cast<std::string>());
    const std::string company = companyArgument.cast<std::string>();
    const std::string sharesText = CountText("shares", shares);
    const std::optional<std::string> priceText = PriceText("price", price);
    const std::string contractsText = CountText("contracts", contracts);
    const std::optional<std::string> premiumText = PriceText("premium", premium);
    const CommissionSchedule schedule = ScheduleArgument(scheduleArgument);

    QuoteRow row;
    QuoteProblem problem;
    // Reports one problem per call, the one ReadTypedRow left in problem; no record is built in
    // that case.
    if (!ReadTypedRow(company, sharesText, priceText, contractsText, premiumText, row, problem))
        throw py::value_error(ProblemText(problem));
    QuoteRecord q;
    q.company = company;
    q.shares = row.numShares;
    q.price = row.stkPrice;
    q.priceText = Rewritten(row.priceWhole, row.priceSixteenths);
    q.contracts = row.numOpt;
    q.premium = row.prem;
    q.premiumText = Rewritten(row.premiumWhole, row.premiumSixteenths);
    // The inputs must be in the trade before CalculateResults, which works on this same object and
    // leaves the results in it.
    Trade &t = q.trade;
    t.NumShares = row.numShares;
    t.StkPrice = row.stkPrice;
    t.NumOpt = row.numOpt;
    t.Prem = row.prem;
    CalculateResults(t, schedule);
    return q;
}

constexpr const char *QuoteRecordDoc = R"doc(One quoted trade, as zvquote.quote gives it.

company, shares, price, contracts and premium: the trade as read (the price
and premium in dollars); price_text and premium_text: the prices rewritten
as the window shows them ("25 1/2", or "25" for whole dollars, as zvquote
--csv writes them); then the eight results: stock_cost, stock_commission,
stock_investment, stock_return, option_premiums, option_commission,
option_investment, option_return. Every number is the single the window
stores, as a float.)doc";

// The parameter names and defaults described here must stay in step with the py::arg list in
// BindQuote.
constexpr const char *QuoteDoc = R"doc(Quotes one trade as the main window does.

shares, contracts: whole numbers, or texts of digits as typed into the
window's boxes ("" counts as 0).
price, premium: a number of dollars that is a whole number of sixteenths
(25.5), or a text in dollars.sixteenths exactly as the window reads it: the
digits after the point count sixteenths, so "25.8" is 25 1/2 and "12.5" is
12 5/16.
schedule: a zvquote.Schedule; None (the default) is the built-in schedule.
company: letters, blanks and "." as the company box takes them.

Returns a zvquote.Quote. A field the window's boxes would refuse raises
ValueError in zvquote's words, naming the field and, for a price,
dollars.sixteenths ("price: more than 15 sixteenths after the "."
(dollars.sixteenths)").)doc";

} // namespace

// Registers the record class before the function that returns it, so that pybind11 can name Quote
// in the function's signature.
void BindQuote(py::module_ &module)
{
    // No constructor is bound and every property is read-only, so Python code gets records from
    // quote() and cannot alter their fields.
    py::class_<QuoteRecord> record(module, "Quote", QuoteRecordDoc);
    record.def_readonly("company", &QuoteRecord::company)
        .def_readonly("price_text", &QuoteRecord::priceText)
        .def_readonly("premium_text", &QuoteRecord::premiumText);
    // Attribute names are spelled here and again in FieldNames; a rename must change both, or
    // _asdict and the attributes disagree.
    const struct {
        const char *name;
        Single QuoteRecord::*number;
    } inputs[] = {{"shares", &QuoteRecord::shares},
                  {"price", &QuoteRecord::price},
                  {"contracts", &QuoteRecord::contracts},
                  {"premium", &QuoteRecord::premium}};
    for (const auto &input : inputs) {
        // The member pointer is copied so that the lambda can hold it by value: the getter is
        // called long after this local table is gone.
        const auto number = input.number;
        record.def_property_readonly(input.name,
                                     [number](const QuoteRecord &q) { return static_cast<double>(q.*number); });
    }
    const struct {
        const char *name;
        Single Trade::*figure;
    } results[] = {{"stock_cost", &Trade::StkCost},       {"stock_commission", &Trade::StkCom},
                   {"stock_investment", &Trade::StkInv},  {"stock_return", &Trade::StkRet},
                   {"option_premiums", &Trade::OptPrem},  {"option_commission", &Trade::OptCom},
                   {"option_investment", &Trade::OptInv}, {"option_return", &Trade::OptRet}};
    for (const auto &result : results) {
        const auto figure = result.figure;
        // Unlike the inputs above, these figures are reached through the record's trade.
        record.def_property_readonly(result.name,
                                     [figure](const QuoteRecord &q) { return static_cast<double>(q.trade.*figure); });
    }
    py::tuple names(std::size(FieldNames));
    for (std::size_t i = 0; i < std::size(FieldNames); ++i)
        names[i] = py::str(FieldNames[i]);
    // Set on the class, not on each record, under the name that Python's named tuples use for
    // their field names.
    record.attr("_fields") = names;
    record
        .def(
            "_asdict",
            [](const QuoteRecord &q) {
                py::dict fields;
                // Built once for the whole loop, as every call of Values creates all fifteen
                // objects anew.
                const py::tuple values = Values(q);
                for (std::size_t i = 0; i < std::size(FieldNames); ++i)
                    fields[py::str(FieldNames[i])] = values[i];
                return fields;
            },
            "The fields as a dict, in order.")
        .def(
            "__eq__",
            [](const QuoteRecord &a, const py::object &b) -> py::object {
                // NotImplemented lets Python try the other operand's comparison and then settle on
                // unequal, instead of raising. It is a shared object, hence the borrowed
                // reference.
                if (!py::isinstance<QuoteRecord>(b))
                    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                // Two records are equal when all fifteen fields are, the rewritten price texts and
                // the company included.
                return Values(a).attr("__eq__")(Values(b.cast<const QuoteRecord &>()));
            },
            py::is_operator())
        .def("__repr__", [](const QuoteRecord &q) {
            // Each value is shown by its own repr, so texts are quoted and numbers appear as
            // floats: Quote(company='', shares=100.0, and so on.
            std::string text = "Quote(";
            const py::tuple values = Values(q);
            for (std::size_t i = 0; i < std::size(FieldNames); ++i)
                text.append(i ? ", " : "")
                    .append(FieldNames[i])
                    .append("=")
                    .append(py::repr(values[i]).cast<std::string>());
            return text + ")";
        });

    // The arguments are named in the order of Quote's parameters, which pybind11 matches by
    // position. The company defaults to an empty text, not None, because Quote accepts nothing but
    // a text there.
    module.def("quote", &Quote, py::arg("shares"), py::arg("price"), py::arg("contracts"), py::arg("premium"),
               py::arg("schedule") = py::none(), py::arg("company") = "", QuoteDoc);
}

} // namespace zv
