#pragma once
// One binding table per editing window or editor: every box the user types
// in, by its name, with the field of the model it edits, its kind and its
// rules. The routines below show the model in the boxes and take the boxes
// back into the model in the same way for every window. A box is compared
// with its field by value, never by the form of the text ("01001" is the
// postcode 1001), and a change raises the flag of modification the caller
// names (the model's Modificado).
// - Vigilar: every edit the user makes in a box, however it is made (keys,
//   paste, drag and drop, undo and redo), takes that box into the model at
//   once, as Recoger takes it.
// - Tomar, when the user leaves a box: the value is checked as its kind asks
//   (a wrong date is told and refused), stored when it differs from the
//   model's, and a number read as zero leaves its box empty.
// - Recoger, when an edit ends (Aceptar, Guardar, Cancelar, the program
//   ending) and wherever the boxes may have changed without the user: every
//   box the user can type in (enabled, and not hidden within its editor) is
//   stored as it stands, telling nothing and changing no box; a date only
//   once it is whole and real.

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>

namespace Vinculo {

// How a numeric box's text is read.
enum class Lectura : uint8_t {
  Regional,  // the number in the user's regional format (CajaNum::Value)
  BC,        // as BC reads what a box shows
};

// When the number typed is the number the field holds.
enum class Igualdad : uint8_t {
  Exacta,      // the same double
  Real32,      // the same 32-bit real, as the field holds it
  Centesimas,  // the same whole hundredths, as the model holds amounts
};

// The digits a numeric box takes and how it shows its number.
struct Digitos {
  int enteros = 11;
  int decimales = 2;
  bool negativos = true;
  const char* formato = "#,###,###,###,##0.00";
};

// A text, stored as typed. With `mayusculas` it is stored in capitals, and
// the same text in another case or with blanks around it is no change. With
// `ceroVacio` a stored "0" shows as an empty box, and an empty box is no
// change from it.
template <class M>
struct Texto {
  QString M::*campo;
  bool mayusculas = false;
  bool ceroVacio = false;
};
// A date box over a yyyymmdd number (0 none).
template <class M>
struct Fecha {
  int32_t M::*campo;
};
// A numeric box over a field read and written as a double.
template <class M>
struct Numero {
  double (*leer)(const M&);
  void (*escribir)(M&, double);
  Digitos digitos;
  Lectura lectura = Lectura::BC;
  Igualdad igualdad = Igualdad::Centesimas;
};
// A whole number typed as plain digits into a text box, read as BC reads a
// box (empty is 0): zero shows empty, and `cifras`, when not 0, writes it
// with zeros in front to that many digits. A number beyond the field's range
// is fault 6.
template <class M>
struct Entero {
  int32_t M::*campo;
  int cifras = 0;
};
// The same over a 16-bit field, without zeros in front.
template <class M>
struct EnteroCorto {
  int16_t M::*campo;
};
// A count of up to 18 digits in a numeric box, read whole.
template <class M>
struct EnteroLargo {
  int64_t M::*campo;
  Digitos digitos;
};
// A field with a reading of its own (a code shown by its name): `mostrar`
// gives the text its box shows; `tomar` stores the value a text stands for
// and answers whether the model changed.
template <class M>
struct Propio {
  QString (*mostrar)(const M&);
  bool (*tomar)(M&, const QString&);
};

template <class M>
struct Campo {
  const char* caja;
  std::variant<Texto<M>, Fecha<M>, Numero<M>, Entero<M>, EnteroCorto<M>, EnteroLargo<M>, Propio<M>>
      enlace;
};

enum class Momento : uint8_t { AlSalir, AlTeclear };

namespace Detalle {

// The box of `editor` a row names; fault 730 when it has none (Hijo.h).
QWidget* Caja(const QWidget* editor, const char* nombre);
bool SeTeclea(const QWidget* caja, const QWidget* editor);
// Runs `tomar` after every edit the user makes in `caja`, under the fault
// path of the window `editor` belongs to.
void AlEditar(QWidget* caja, const QWidget* editor, std::function<void()> tomar);

void MostrarTexto(QWidget* caja, const QString& valor, bool ceroVacio);
bool TomarTexto(const QWidget* caja, QString& campo, bool mayusculas, bool ceroVacio);
void MostrarFecha(QWidget* caja, int32_t fecha);
bool TomarFecha(QWidget* caja, int32_t& campo, Momento momento);
void PrepararNumero(QWidget* caja, const Digitos& digitos);
void MostrarNumero(QWidget* caja, double valor);
double LeerNumero(const QWidget* caja, Lectura lectura);
bool MismoNumero(double a, double b, Igualdad igualdad);
void VaciarSiCero(QWidget* caja, double valor, Momento momento);
void MostrarEntero(QWidget* caja, int32_t valor, int cifras);
bool TomarEntero(const QWidget* caja, int32_t& campo);
bool TomarEntero(const QWidget* caja, int16_t& campo);
void MostrarEnteroLargo(QWidget* caja, int64_t valor, const Digitos& digitos);
bool TomarEnteroLargo(QWidget* caja, int64_t& campo, Momento momento);
void MostrarPropio(QWidget* caja, const QString& texto);
QString TextoDe(const QWidget* caja);

template <class M>
bool Tomar(const Campo<M>& c, QWidget* caja, M& modelo, Momento momento) {
  return std::visit(
      [&](const auto& e) -> bool {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, Texto<M>>) {
          return TomarTexto(caja, modelo.*e.campo, e.mayusculas, e.ceroVacio);
        } else if constexpr (std::is_same_v<E, Fecha<M>>) {
          return TomarFecha(caja, modelo.*e.campo, momento);
        } else if constexpr (std::is_same_v<E, Numero<M>>) {
          const double nuevo = LeerNumero(caja, e.lectura);
          const bool cambia = !MismoNumero(nuevo, e.leer(modelo), e.igualdad);
          if (cambia) e.escribir(modelo, nuevo);
          VaciarSiCero(caja, nuevo, momento);
          return cambia;
        } else if constexpr (std::is_same_v<E, Entero<M>> || std::is_same_v<E, EnteroCorto<M>>) {
          return TomarEntero(caja, modelo.*e.campo);
        } else if constexpr (std::is_same_v<E, EnteroLargo<M>>) {
          return TomarEnteroLargo(caja, modelo.*e.campo, momento);
        } else {
          return e.tomar(modelo, TextoDe(caja));
        }
      },
      c.enlace);
}

}  // namespace Detalle

// The numeric boxes of `editor` take their digits and format.
template <class M, std::size_t N>
void Preparar(const Campo<M> (&tabla)[N], const QWidget* editor) {
  for (const Campo<M>& c : tabla) {
    if (const auto* n = std::get_if<Numero<M>>(&c.enlace))
      Detalle::PrepararNumero(Detalle::Caja(editor, c.caja), n->digitos);
    else if (const auto* l = std::get_if<EnteroLargo<M>>(&c.enlace))
      Detalle::PrepararNumero(Detalle::Caja(editor, c.caja), l->digitos);
  }
}

// Every box of `editor` shows its field of `modelo`.
template <class M, std::size_t N>
void Mostrar(const Campo<M> (&tabla)[N], const M& modelo, const QWidget* editor) {
  for (const Campo<M>& c : tabla) {
    QWidget* caja = Detalle::Caja(editor, c.caja);
    std::visit(
        [&](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, Texto<M>>)
            Detalle::MostrarTexto(caja, modelo.*e.campo, e.ceroVacio);
          else if constexpr (std::is_same_v<E, Fecha<M>>)
            Detalle::MostrarFecha(caja, modelo.*e.campo);
          else if constexpr (std::is_same_v<E, Numero<M>>)
            Detalle::MostrarNumero(caja, e.leer(modelo));
          else if constexpr (std::is_same_v<E, Entero<M>>)
            Detalle::MostrarEntero(caja, modelo.*e.campo, e.cifras);
          else if constexpr (std::is_same_v<E, EnteroCorto<M>>)
            Detalle::MostrarEntero(caja, modelo.*e.campo, 0);
          else if constexpr (std::is_same_v<E, EnteroLargo<M>>)
            Detalle::MostrarEnteroLargo(caja, modelo.*e.campo, e.digitos);
          else
            Detalle::MostrarPropio(caja, e.mostrar(modelo));
        },
        c.enlace);
  }
}

// The user left `caja`, a box of the table: its value into `modelo`, and
// `modificado` raised when the model changed. True on a change; a box the
// table does not hold changes nothing.
template <class M, std::size_t N>
bool Tomar(const Campo<M> (&tabla)[N], QWidget* caja, M& modelo, bool& modificado) {
  for (const Campo<M>& c : tabla) {
    if (caja->objectName() != QLatin1String(c.caja)) continue;
    const bool cambia = Detalle::Tomar(c, caja, modelo, Momento::AlSalir);
    if (cambia) modificado = true;
    return cambia;
  }
  return false;
}

// Every box of `editor` that the user can type in, into `modelo` as it
// stands, and `modificado` raised when the model changed. True on a change.
template <class M, std::size_t N>
bool Recoger(const Campo<M> (&tabla)[N], const QWidget* editor, M& modelo, bool& modificado) {
  bool cambia = false;
  for (const Campo<M>& c : tabla) {
    QWidget* caja = Detalle::Caja(editor, c.caja);
    if (Detalle::SeTeclea(caja, editor))
      cambia = Detalle::Tomar(c, caja, modelo, Momento::AlTeclear) || cambia;
  }
  if (cambia) modificado = true;
  return cambia;
}

// From now on every edit the user makes in a box of `editor` takes that box
// into `modelo` as Recoger does, raising `modificado` on a change. The model
// and the flag outlive the editor (the program's shared models do).
template <class M, std::size_t N>
void Vigilar(const Campo<M> (&tabla)[N], const QWidget* editor, M& modelo, bool& modificado) {
  for (const Campo<M>& c : tabla) {
    QWidget* caja = Detalle::Caja(editor, c.caja);
    Detalle::AlEditar(caja, editor, [c, caja, &modelo, &modificado] {
      if (Detalle::Tomar(c, caja, modelo, Momento::AlTeclear)) modificado = true;
    });
  }
}

}  // namespace Vinculo
