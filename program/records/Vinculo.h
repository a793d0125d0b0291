#pragma once
// One binding table per record editor: every box the user types in, by its
// name, with the field of the model it edits, its kind and its rules. The
// routines below show the model in the boxes and take the boxes back into
// the model in the same way for every editor; a change marks the current
// record modified (objDeclarado().Modificado).
// - Tomar, when the user leaves a box: the value is checked as its kind asks
//   (a wrong date is told and refused), stored when it differs from the
//   model's, and a number read as zero leaves its box empty.
// - Recoger, on every key released inside the record editor and once more
//   when Guardar starts: every box the user can type in (enabled, and not
//   hidden within its editor) is stored as it stands, telling nothing and
//   changing no box; a date only once it is whole and real.

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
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

// A text, as typed.
template <class M>
struct Texto {
  QString M::*campo;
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
// A short whole number typed as plain digits into a text box: zero shows
// empty, and any text other than the one shown is a change.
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

template <class M>
struct Campo {
  const char* caja;
  std::variant<Texto<M>, Fecha<M>, Numero<M>, EnteroCorto<M>, EnteroLargo<M>> enlace;
};

enum class Momento : uint8_t { AlSalir, AlTeclear };

namespace Detalle {

QWidget* Caja(const QWidget* editor, const char* nombre);
bool SeTeclea(const QWidget* caja, const QWidget* editor);
void MarcarModificado();

void MostrarTexto(QWidget* caja, const QString& valor);
bool TomarTexto(const QWidget* caja, QString& campo);
void MostrarFecha(QWidget* caja, int32_t fecha);
bool TomarFecha(QWidget* caja, int32_t& campo, Momento momento);
void PrepararNumero(QWidget* caja, const Digitos& digitos);
void MostrarNumero(QWidget* caja, double valor);
double LeerNumero(const QWidget* caja, Lectura lectura);
bool MismoNumero(double a, double b, Igualdad igualdad);
void VaciarSiCero(QWidget* caja, double valor, Momento momento);
void MostrarEnteroCorto(QWidget* caja, int16_t valor);
bool TomarEnteroCorto(const QWidget* caja, int16_t& campo);
void MostrarEnteroLargo(QWidget* caja, int64_t valor, const Digitos& digitos);
bool TomarEnteroLargo(QWidget* caja, int64_t& campo, Momento momento);

template <class M>
bool Tomar(const Campo<M>& c, QWidget* caja, M& modelo, Momento momento) {
  return std::visit(
      [&](const auto& e) -> bool {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, Texto<M>>) {
          return TomarTexto(caja, modelo.*e.campo);
        } else if constexpr (std::is_same_v<E, Fecha<M>>) {
          return TomarFecha(caja, modelo.*e.campo, momento);
        } else if constexpr (std::is_same_v<E, Numero<M>>) {
          const double nuevo = LeerNumero(caja, e.lectura);
          const bool cambia = !MismoNumero(nuevo, e.leer(modelo), e.igualdad);
          if (cambia) e.escribir(modelo, nuevo);
          VaciarSiCero(caja, nuevo, momento);
          return cambia;
        } else if constexpr (std::is_same_v<E, EnteroCorto<M>>) {
          return TomarEnteroCorto(caja, modelo.*e.campo);
        } else {
          return TomarEnteroLargo(caja, modelo.*e.campo, momento);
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
            Detalle::MostrarTexto(caja, modelo.*e.campo);
          else if constexpr (std::is_same_v<E, Fecha<M>>)
            Detalle::MostrarFecha(caja, modelo.*e.campo);
          else if constexpr (std::is_same_v<E, Numero<M>>)
            Detalle::MostrarNumero(caja, e.leer(modelo));
          else if constexpr (std::is_same_v<E, EnteroCorto<M>>)
            Detalle::MostrarEnteroCorto(caja, modelo.*e.campo);
          else
            Detalle::MostrarEnteroLargo(caja, modelo.*e.campo, e.digitos);
        },
        c.enlace);
  }
}

// The user left `caja`, a box of the table: its value into `modelo`. True
// when the model changed; a box the table does not hold changes nothing.
template <class M, std::size_t N>
bool Tomar(const Campo<M> (&tabla)[N], QWidget* caja, M& modelo) {
  for (const Campo<M>& c : tabla) {
    if (caja->objectName() != QLatin1String(c.caja)) continue;
    const bool cambia = Detalle::Tomar(c, caja, modelo, Momento::AlSalir);
    if (cambia) Detalle::MarcarModificado();
    return cambia;
  }
  return false;
}

// Every box of `editor` that the user can type in, into `modelo` as it
// stands. True when the model changed.
template <class M, std::size_t N>
bool Recoger(const Campo<M> (&tabla)[N], const QWidget* editor, M& modelo) {
  bool cambia = false;
  for (const Campo<M>& c : tabla) {
    QWidget* caja = Detalle::Caja(editor, c.caja);
    if (Detalle::SeTeclea(caja, editor))
      cambia = Detalle::Tomar(c, caja, modelo, Momento::AlTeclear) || cambia;
  }
  if (cambia) Detalle::MarcarModificado();
  return cambia;
}

}  // namespace Vinculo
