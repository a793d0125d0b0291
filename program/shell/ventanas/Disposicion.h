#pragma once
// A window's controls written as data: one constexpr table per window, one
// row per control with its name, kind, rectangle in twips and caption, as
//
//   constexpr Disposicion::Control kControles[] = {
//       {"lblNIF", Tipo::Etiqueta, 240, 600, 1200, 255, 136},
//       {"txtNIF", Tipo::Texto, 240, 855, 1200, 315, 0, 9},
//       {"fraLista", Tipo::Marco, 120, 1400, 6000, 3000},
//       {"lsvLista", Tipo::Lista, 60, 60, 5880, 2880, 0, 0, "fraLista"},
//   };
//
// The window's constructor then makes them all with one Crear, and its
// caption routine sets their texts again with PonerRotulos.

#include <span>

class QWidget;

namespace Disposicion {

enum class Tipo {
  Etiqueta,  // QLabel; its caption is its text
  Texto,     // CajaTexto, with its typing limit
  Numero,    // CajaNum
  Fecha,     // CajaFecha
  Boton,     // QPushButton; its caption is its text
  Selector,  // BotonLista, the picker of a code field
  Forma,     // Forma, a frame or filled rectangle
  Lista,     // QTreeWidget, a list in report view
  Vista,     // QTreeView in report view over a model the window gives it: a long list
  Marco,     // QGroupBox holding later rows; its caption is its title
};

struct Control {
  const char* nombre;
  Tipo tipo;
  // Within the container, in twips.
  int izquierda, arriba, ancho, alto;
  // The caption's string id before the language offset; 0 leaves it empty.
  int rotulo = 0;
  // Texto: the most characters typing may bring it to; 0 sets no limit.
  int longitud = 0;
  // The Marco of an earlier row that holds this control; none for the window.
  const char* contenedor = nullptr;
};

// Creates the controls of `tabla` in its order, which is also the order the
// Tab key follows through those that take the focus; names and places each
// one and captions it in the current language. A container that no earlier
// row created is fault 9 (subscript out of range), a caption for a kind that
// takes none fault 438.
void Crear(QWidget* ventana, std::span<const Control> tabla);

// Sets the captions of the table's controls from the string table in the
// current language.
void PonerRotulos(QWidget* ventana, std::span<const Control> tabla);

}  // namespace Disposicion
