// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/quote_many_binding.h"

#include <pybind11/numpy.h>
#include <string>

#include "python/array_quoter.h"
#include "python/problem_text.h"
#include "python/schedule_binding.h"
#include "quote/quote_threads.h"

namespace py = pybind11;

namespace zv {

namespace {

// The results' names, in the order of ResultColumns.
constexpr const char *ResultNames[ResultCount] = {
    "stock_cost",      "stock_commission",  "stock_investment",  "stock_return",
    "option_premiums", "option_commission", "option_investment", "option_return",
};

// How many bad rows the exception's message names; all of them are in its
// rows and reasons.
constexpr std::size_t RowsNamed = 5;

// zvquote.UnquotableRows, made when the module is.
PyObject *UnquotableRows = nullptr;

// A column as NumPy holds it: numbers as doubles, texts as bytes or as
// code points in the machine's byte order. An array of Python objects is
// texts if they all are, numbers if none is; texts and numbers mixed are
// refused, since a number read as a text or the other way round would be
// quoted wrongly.
py::array ColumnArray(const char *field, const py::object &values)
{
    const py::module_ numpy = py::module_::import("numpy");
    // asarray hands an ndarray back as it is and builds one from a list; everything after this
    // goes by the dtype's one-letter kind.
    py::array array = numpy.attr("asarray")(values);
    char kind = array.dtype().kind();
    if (kind == 'O') {
        bool texts = false, numbers = false;
        // flat visits each item whatever the array's shape, so a single object without dimensions
        // is checked too. An empty column sets neither flag and becomes float64.
        for (const py::handle item : array.attr("flat")) {
            (py::isinstance<py::str>(item) ? texts : numbers) = true;
        }
        if (texts && numbers)
            throw py::type_error(std::string(field) + ": a column of numbers or of texts, not of both");
        // Both targets are fixed-width, so the rows can later be read from plain memory without
        // touching Python objects. The kind is read again because the switch needs the new one, U
        // or f.
        array = array.attr("astype")(texts ? py::str("U") : numpy.attr("float64"));
        kind = array.dtype().kind();
    }
    // Booleans, integers and floats of other widths or byte order become native doubles; a native
    // float64 array passes through uncopied. Integers beyond 2^53 may be rounded here. Kinds such
    // as dates or complex numbers end in the TypeError.
    switch (kind) {
    case 'b':
    case 'i':
    case 'u':
    case 'f': return numpy.attr("asarray")(array, numpy.attr("float64"));
    case 'S': return array;
    // Copies only if the byte order differs from the machine's, since the rows are read as raw
    // four-byte code points.
    case 'U': return array.attr("astype")(array.dtype().attr("newbyteorder")("="), py::arg("copy") = false);
    default:
        throw py::type_error(std::string(field) + ": a column of numbers or of texts, not of "
                             + py::str(array.dtype()).cast<std::string>());
    }
}

// Describes an array's memory without owning it, so the array must outlive the result. It expects
// one dimension and a kind that ColumnArray lets through, as whatever is neither f nor S is taken
// for code points. The stride is in bytes and may be 0: a single price broadcast over three rows
// is one stored value read three times.
TradeColumn Column(const py::array &array)
{
    TradeColumn column;
    const char kind = array.dtype().kind();
    column.kind = kind == 'f' ? TradeColumn::Numbers : kind == 'S' ? TradeColumn::Bytes : TradeColumn::Ucs4;
    column.data = static_cast<const char *>(array.data());
    column.stride = array.strides(0);
    column.itemSize = static_cast<std::size_t>(array.itemsize());
    return column;
}

// Turns jobs into a thread count from 1 to MostQuoteThreads: too many is lowered silently, while 0
// or a negative number raises ValueError.
unsigned Threads(const py::object &jobs)
{
    if (jobs.is_none())
        return std::min(AvailableProcessors(), MostQuoteThreads);
    const long long count = jobs.cast<long long>();
    if (count < 1)
        throw py::value_error("jobs: at least 1 thread, not " + std::to_string(count));
    // The minimum is taken as long long before narrowing; otherwise 4294967297 would wrap to 1 in
    // a 32-bit unsigned.
    return static_cast<unsigned>(std::min<long long>(count, MostQuoteThreads));
}

// Works in three stages: Python objects are turned into plain pointers and values, QuoteRows fills
// the result arrays with the interpreter's lock released, and then the dict is returned or an
// exception carrying it is raised. Arguments are checked before the result arrays are allocated.
py::dict QuoteMany(const py::object &shares, const py::object &price, const py::object &contracts,
                   const py::object &premium, const py::object &scheduleArgument, const py::object &jobs)
{
    const py::module_ numpy = py::module_::import("numpy");
    // atleast_1d makes a lone value a column of one row, which broadcasting stretches to the
    // others' length: lengths 3, 1, 3 and 1 give 3 rows, while 3 and 2 make NumPy raise
    // ValueError. The tuple also keeps alive the converted arrays that trades points into, so it
    // must last until QuoteRows is done.
    const py::tuple columns =
        numpy.attr("broadcast_arrays")(numpy.attr("atleast_1d")(ColumnArray("shares", shares)),
                                       numpy.attr("atleast_1d")(ColumnArray("price", price)),
                                       numpy.attr("atleast_1d")(ColumnArray("contracts", contracts)),
                                       numpy.attr("atleast_1d")(ColumnArray("premium", premium)));
    const py::array first = columns[0];
    // Broadcasting gave the four arrays one shape, so checking the first covers them all.
    if (first.ndim() != 1)
        throw py::value_error("the columns are one-dimensional, one trade a row; these have "
                              + std::to_string(first.ndim()) + " dimensions");
    const auto count = static_cast<std::size_t>(first.shape(0));
    const TradeColumns trades{Column(columns[0]), Column(columns[1]), Column(columns[2]), Column(columns[3])};
    // A copy by value, so the quoting threads read no Python object.
    const CommissionSchedule schedule = ScheduleArgument(scheduleArgument);
    const unsigned threads = Threads(jobs);

    py::dict quotes;
    ResultColumns results{};
    // Each array's memory starts uninitialised and is written through the raw pointer kept in
    // results. The dict's reference keeps it alive once the local result goes out of scope.
    for (std::size_t k = 0; k < ResultCount; ++k) {
        py::array_t<Single> result(static_cast<py::ssize_t>(count));
        results[k] = result.mutable_data();
        quotes[py::str(ResultNames[k])] = result;
    }
    std::vector<RowProblem> problems;
    {
        // Until the closing brace no Python object may be touched, not even a reference count. The
        // lock is taken again there, also when QuoteRows throws, before the code below uses
        // Python.
        const py::gil_scoped_release unlocked;
        problems = QuoteRows(trades, count, schedule, results, threads);
    }
    if (problems.empty())
        return quotes;

    py::array_t<std::int64_t> rows(static_cast<py::ssize_t>(problems.size()));
    py::list reasons;
    std::string message =
        std::to_string(problems.size()) + (problems.size() == 1 ? " row" : " rows") + " cannot be quoted: ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        rows.mutable_at(static_cast<py::ssize_t>(i)) = static_cast<std::int64_t>(problems[i].row);
        const std::string reason = ProblemText(problems[i].problem);
        reasons.append(reason);
        // Only the message is cut short: with 7 bad rows it spells out five and ends in "; and 2
        // more", while rows and reasons hold all 7.
        if (i < RowsNamed)
            message.append(i ? "; " : "")
                .append("row ")
                .append(std::to_string(problems[i].row))
                .append(": ")
                .append(reason);
    }
    if (problems.size() > RowsNamed)
        message.append("; and " + std::to_string(problems.size() - RowsNamed) + " more");
    // The global is a bare pointer with its own reference, so it is borrowed here, not taken over.
    const py::object error = py::reinterpret_borrow<py::object>(UnquotableRows)(message);
    error.attr("rows") = rows;
    error.attr("reasons") = reasons;
    error.attr("quotes") = quotes;
    // The finished instance is set as Python's pending error, which error_already_set then picks
    // up and carries out to the caller. Throwing a plain pybind11 exception would lose the three
    // attributes.
    PyErr_SetObject(UnquotableRows, error.ptr());
    throw py::error_already_set();
}

constexpr const char *UnquotableRowsDoc = R"doc(Rows of quote_many that cannot be quoted (a ValueError).

rows: the rows' indices (a NumPy array of int64), in order.
reasons: what is wrong with each, in zvquote's words ("price: more than 15
sixteenths after the "." (dollars.sixteenths)").
quotes: the results of every row, as quote_many returns them, NaN in the rows
that cannot be quoted.)doc";

constexpr const char *QuoteManyDoc =
    R"doc(Quotes many trades at once, one trade a row, as zvquote --csv quotes its rows.

shares, price, contracts, premium: columns of equal length (NumPy arrays,
pandas Series, lists; a single value stands for every row), either numbers or
texts. Numbers are read as quote() reads them: counts whole, prices a whole
number of sixteenths of a dollar (25.5). Texts are read as the window reads
its boxes, prices in dollars.sixteenths ("25.8" is 25 1/2).
schedule: a zvquote.Schedule; None (the default) is the built-in schedule.
jobs: the number of threads (default: one for each processor this process
may run on; more than 64 are taken as 64); the interpreter's lock is released
while they quote.

Returns a dict of eight NumPy arrays of single-precision numbers (float32),
one value a row: stock_cost, stock_commission, stock_investment, stock_return,
option_premiums, option_commission, option_investment, option_return, each
bit for bit what the window and zvquote --csv give the trade.

Rows that cannot be quoted (a value the window's boxes would refuse) raise
zvquote.UnquotableRows, which names them by index and holds the results of all
the other rows.)doc";

} // namespace

// Creates the exception type before registering the function that raises it. As a subclass of
// ValueError it is also caught by code that handles ValueError.
void BindQuoteMany(py::module_ &module)
{
    UnquotableRows = PyErr_NewExceptionWithDoc("zvquote.UnquotableRows", UnquotableRowsDoc, PyExc_ValueError, nullptr);
    if (!UnquotableRows)
        throw py::error_already_set();
    // The module gets a reference of its own, so deleting the attribute from Python leaves the
    // pointer used by QuoteMany valid.
    module.attr("UnquotableRows") = py::reinterpret_borrow<py::object>(UnquotableRows);
    module.def("quote_many", &QuoteMany, py::arg("shares"), py::arg("price"), py::arg("contracts"), py::arg("premium"),
               py::arg("schedule") = py::none(), py::arg("jobs") = py::none(), QuoteManyDoc);
}

} // namespace zv
