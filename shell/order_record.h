#pragma once
// OrderRecord: what the user typed into the order form, kept for the run.
#include <cstdint>
#include <string>

namespace zv {

struct OrderRecord {
    std::string OrdName, OrdAddress, OrdCity, OrdState, OrdZip, OrdPhone, OrdFax, OrdWhere;
    std::string OrdNum, OrdSite;
    int16_t OrdSub1 = 0; // whole dollars for single copies
    int16_t OrdSub2 = 0; // whole dollars for site licences
};

} // namespace zv
