#pragma once
// What `descarga` does, as the records window and its controls unload: the
// modes keep the numbers the records window has always used.

enum class ModoDescarga : int {
  // The records window afresh, showing its list.
  Lista = 1,
  // Cerrar: back to the returns window, showing its list with the current
  // return; the records window closes.
  Cerrar = 4,
  // Save the record being edited, and back to the list when it was saved.
  Guardar = 5,
};
