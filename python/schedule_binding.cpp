// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "python/schedule_binding.h"

#include <cstring>
#include <string>
#include <strings.h>

#include "quote/quote_schedule.h"
#include "schedule/number_text.h"
#include "schedule/schedule_table.h"
#include "schedule/settings_file.h"

namespace py = pybind11;

namespace zv {

namespace {

// The number n of a key: "Value3" (in any case, as the settings file reads
// its keys) or 3 itself.
int KeyNumber(const py::handle &key)
{
    if (py::isinstance<py::str>(key)) {
        const std::string text = key.cast<std::string>();
        constexpr std::string_view Prefix = "Value";
        // Requiring more than the prefix makes digits non-empty, so digits[0] below is a real
        // character.
        if (text.size() > Prefix.size() && strncasecmp(text.c_str(), Prefix.data(), Prefix.size()) == 0) {
            const std::string digits = text.substr(Prefix.size());
            // One spelling per number: "Value3" passes, "Value03" and "Value+3" do not. With at
            // most two digits stoi cannot fail or overflow; "Value99" gets this far and is refused
            // by the range check.
            if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() <= 2 && digits[0] != '0') {
                const int n = std::stoi(digits);
                if (n >= 1 && n <= ScheduleSize)
                    return n;
            }
        }
    } else if (py::isinstance<py::int_>(key)) {
        // The range is checked before narrowing to int, so a large number cannot wrap into a valid
        // key.
        const long long n = key.cast<long long>();
        if (n >= 1 && n <= ScheduleSize)
            return static_cast<int>(n);
    }
    // Keys of another type, such as 3.0, end here as well. The exception's type matters:
    // __contains__ catches key_error to answer False.
    throw py::key_error("no schedule value " + py::repr(key).cast<std::string>() + " (the keys are Value1 to Value"
                        + std::to_string(ScheduleSize) + ")");
}

// The settings file's schedule, what the program says about it given as
// warnings.
CommissionSchedule FromFile(const py::object &path)
{
    // Left empty for None, which is why an explicit empty path is refused below: it could not be
    // told apart from None.
    std::string file;
    if (!path.is_none()) {
        // fsencode takes str, bytes or a path object and gives the bytes the file system uses, so
        // names that are not valid UTF-8 survive.
        file = py::module_::import("os").attr("fsencode")(path).cast<std::string>();
        if (file.empty())
            throw py::value_error("the settings file's path is empty");
        // C file functions stop at the first NUL, so the rest of the name would be dropped
        // silently and another file might be opened.
        if (file.find('\0') != std::string::npos)
            throw py::value_error("the settings file's path holds a NUL character");
    }
    CommissionSchedule schedule;
    for (const std::string &note : LoadSettingsSchedule(schedule, file)) {
        // Nonzero means that the caller's warning filters turned the warning into an exception. It
        // is already pending in Python and has to be thrown on; the schedule is then not returned.
        if (PyErr_WarnEx(PyExc_RuntimeWarning, note.c_str(), 2) != 0)
            throw py::error_already_set();
    }
    return schedule;
}

// Lists the values in key order, as Schedule(Value1=..., Value2=...), in the same key=value form
// that replace() takes.
std::string Repr(const CommissionSchedule &schedule)
{
    std::string text = "Schedule(";
    for (int n = 1; n <= ScheduleSize; ++n) {
        std::string number = NumberText(schedule.Value(n));
        // A number's text can begin with a blank, which would otherwise stand after the equals
        // sign.
        if (!number.empty() && number[0] == ' ')
            number.erase(0, 1);
        text.append(n > 1 ? ", " : "").append(ValueKey(n)).append("=").append(number);
    }
    return text + ")";
}

// Builds a new list at each call, so a caller may change what keys() returned without affecting
// the schedule or later calls. __iter__ walks such a list too.
py::list Keys()
{
    py::list keys;
    for (int n = 1; n <= ScheduleSize; ++n)
        keys.append(ValueKey(n));
    return keys;
}

constexpr const char *ScheduleDoc = R"doc(The broker's commission schedule: 48 values, each a single-precision number.

Each value is known by its key in the settings file, Value1 to Value48, and
reads as a float (the single widened exactly):

    >>> s = zvquote.Schedule.defaults()
    >>> s["Value2"]        # stock tier 1 To
    2500.0
    >>> s.label("Value2")
    'Stock tier 1 To'

A schedule is a mapping of its keys to their values (keys(), values(),
items(), as_dict(), len(), iteration, `in`). It cannot be changed in place;
replace() gives a new one.)doc";

constexpr const char *DefaultsDoc = R"doc(The built-in schedule: every value as its default text reads.)doc";

constexpr const char *FromFileDoc = R"doc(The schedule kept in a settings file (ZV.INI), read as the program reads it.

path: the file; None (the default) reads the desktop program's own settings
file, as zvquote does without --defaults.

The keys Value1 to Value48 of the section [Schedule] are read; a missing file,
section or key reads as its default, as in the program. What zvquote says on
standard error about the file (one too large to be a settings file, which is
read as missing; a settings directory that cannot be determined) is given as
a RuntimeWarning with the same words.)doc";

constexpr const char *ReplaceDoc = R"doc(A new schedule with some values changed, given by key: replace(Value3=0.02).

Each value is stored as a single, as the schedule editor stores what it is
given.)doc";

} // namespace

// Returns a copy, so the caller can go on using it without the interpreter's lock. The type is
// tested before the cast so that a wrong argument gets a TypeError naming its type.
CommissionSchedule ScheduleArgument(const py::object &schedule)
{
    if (schedule.is_none())
        return CommissionSchedule::Defaults();
    if (!py::isinstance<CommissionSchedule>(schedule))
        throw py::type_error("schedule: a zvquote.Schedule or None, not "
                             + py::repr(py::type::of(schedule)).cast<std::string>());
    return schedule.cast<CommissionSchedule>();
}

// Registers the type that ScheduleArgument and __eq__ test for, so it has to run before either can
// recognise a Schedule. No constructor is bound: Python obtains one from defaults(), from_file()
// or replace(). Nothing bound here changes an existing schedule.
void BindSchedule(py::module_ &module)
{
    py::class_<CommissionSchedule>(module, "Schedule", ScheduleDoc)
        .def_static("defaults", &CommissionSchedule::Defaults, DefaultsDoc)
        .def_static("from_file", &FromFile, py::arg("path") = py::none(), FromFileDoc)
        .def(
            "__getitem__",
            [](const CommissionSchedule &s, const py::object &key) {
                // Widening is exact and so shows the single's own value: one stored from 0.02
                // reads as 0.019999999552965164.
                return static_cast<double>(s.Value(KeyNumber(key)));
            },
            py::arg("key"), "The value of a key: s[\"Value3\"] (or s[3]).")
        .def(
            "__contains__",
            [](const CommissionSchedule &, const py::object &key) {
                try {
                    // The number itself is not needed, only whether finding it throws; "Value49"
                    // therefore gives False where s["Value49"] raises KeyError.
                    KeyNumber(key);
                    return true;
                } catch (const py::key_error &) {
                    return false;
                }
            },
            py::arg("key"))
        .def("__len__", [](const CommissionSchedule &) { return ScheduleSize; })
        .def("__iter__", [](const CommissionSchedule &) { return Keys().attr("__iter__")(); })
        .def(
            "keys", [](const CommissionSchedule &) { return Keys(); }, "The keys, Value1 to Value48, in order.")
        .def(
            "values",
            [](const CommissionSchedule &s) {
                py::list values;
                for (int n = 1; n <= ScheduleSize; ++n)
                    values.append(static_cast<double>(s.Value(n)));
                return values;
            },
            "The values in key order.")
        .def(
            "items",
            [](const CommissionSchedule &s) {
                py::list items;
                for (int n = 1; n <= ScheduleSize; ++n)
                    items.append(py::make_tuple(ValueKey(n), static_cast<double>(s.Value(n))));
                return items;
            },
            "(key, value) pairs in key order.")
        .def(
            "as_dict",
            [](const CommissionSchedule &s) {
                py::dict values;
                // A dict keeps insertion order, so this loop also puts the result in key order.
                for (int n = 1; n <= ScheduleSize; ++n)
                    values[py::str(ValueKey(n))] = static_cast<double>(s.Value(n));
                return values;
            },
            "The values as a dict of key to value.")
        .def_static(
            "label", [](const py::object &key) { return std::string(FieldOfKey(KeyNumber(key)).spokenName); },
            py::arg("key"),
            "What the schedule editor's box of a key is called: label(\"Value3\") is 'Stock tier 1 Rate'.")
        .def(
            "replace",
            [](const CommissionSchedule &s, const py::kwargs &values) {
                // Changes go to a copy, so a bad key or value partway through raises and leaves
                // the original as it was.
                CommissionSchedule changed = s;
                // Keywords arrive in call order and their case is ignored, so if both Value3 and
                // value3 are given, the later one wins.
                for (const auto &[key, value] : values)
                    changed.SetValue(KeyNumber(key), value.cast<double>());
                return changed;
            },
            ReplaceDoc)
        .def(
            "__eq__",
            [](const CommissionSchedule &a, const py::object &b) -> py::object {
                // NotImplemented lets Python try the other operand and then fall back to identity,
                // so comparing a schedule with 3 gives False instead of an error.
                if (!py::isinstance<CommissionSchedule>(b))
                    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                const CommissionSchedule &other = b.cast<const CommissionSchedule &>();
                // Compares the objects' bytes, not their numbers: 0.0 and -0.0 differ, and a NaN
                // equals one with the same bits. This relies on CommissionSchedule being plain
                // values; a pointer or padding in it could make equal schedules compare unequal.
                return py::bool_(std::memcmp(&a, &other, sizeof a) == 0);
            },
            py::is_operator())
        .def("__repr__", &Repr);
}

} // namespace zv
