#include "shell/shell_commands.h"

#include "shell/order_form.h"

namespace zv {

void ShowOrderForm()
{
    // A fresh form each time; CANCEL unloads it.
    FormRef<OrderForm> orderForm;
    orderForm.ShowModal();
    orderForm.Unload();
}

} // namespace zv
