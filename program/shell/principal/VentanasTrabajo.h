#pragma once
// The one owner of the main window's command state. A working window (the
// declarant window, the declarant list, the returns and records windows, the
// print and save dialog, the import and validation windows, the preferences
// and language windows) registers itself when it opens and is removed when it
// closes or goes. While any is registered only help, about and the toolbar's
// Ayuda and Salir work (the about window: nothing at all); once the last one
// has gone, the menu state is recomputed (HabilitarMenu), which alone brings
// the main window back to "no declarant" or "declarants exist".

class QWidget;

// What a working window leaves on in the main window.
enum class BloqueoPrincipal {
  kSalvoAyuda,  // the help menu and the toolbar's Ayuda and Salir
  kTodo,        // nothing
};

// Registers `ventana` as working, applies the lock at once, and removes it
// again when the window is destroyed. Registering a window twice keeps one
// entry, with the stronger lock.
void AbrirVentanaTrabajo(QWidget* ventana,
                         BloqueoPrincipal bloqueo = BloqueoPrincipal::kSalvoAyuda);

// Removes `ventana`; when it was the last, the menu state is recomputed once
// the running handler has returned (a fault then goes to the error window).
// Removing a window that is not registered does nothing.
void CerrarVentanaTrabajo(QWidget* ventana);

// True while a working window is registered.
bool HayVentanasTrabajo();

// Before the program ends: asks each registered working window, in the order
// they opened, whether it may go (VentanaMDI::ConfirmarSalida, which asks the
// user about the window's unsaved changes, and throws them away when the
// user says so). False as soon as one refuses, or fails (the fault goes to
// the error window): the program then stays, the refusing window with its
// changes.
bool ConfirmarSalidaTrabajo();

// Applies the lock of the registered windows to the main window's commands;
// false, changing nothing, when none is registered: the caller recomputes the
// state then, and a recompute still waiting is dropped.
bool AplicarBloqueoTrabajo();
