// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "shell/order_form.h"

namespace zv {

void ShowOrderForm(OrderRecord &order)
{
    // A fresh form each time; CANCEL unloads it. The order stays as entered.
    FormRef<OrderForm> orderForm;
    ShowModal(orderForm.Load(order));
    orderForm.Unload();
}

} // namespace zv
