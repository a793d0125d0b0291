/*
 * Implements a value that holds one of several types, and the arrays that such values can contain.
 * The conversions switch on tipo(): most numeric ones go through Real, while Entero64 reads
 * integers directly to keep all their digits. Null and arrays raise a fault when a plain value is
 * asked for, whereas an empty value reads as empty text or 0. A Matriz is owned through a
 * unique_ptr, so copying a Valor copies the whole array. Its elements lie in one flat vector sized
 * from the bounds, both ends included.
 */
#include "library/data/Valor.h"

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"

namespace Kendrum {

Valor::Valor(const Kendrum::Matriz& m) : dato_(std::make_unique<Kendrum::Matriz>(m)) {}
Valor::Valor(Kendrum::Matriz&& m) : dato_(std::make_unique<Kendrum::Matriz>(std::move(m))) {}

// dato_ starts with its default content and the assignment below does the copying.
Valor::Valor(const Valor& otro) { *this = otro; }

Valor& Valor::operator=(const Valor& otro) {
  if (this == &otro) return *this;
  if (otro.EsMatriz())
    dato_ = std::make_unique<Kendrum::Matriz>(otro.matriz());
  else
    std::visit(
        [this](const auto& x) {
          using T = std::decay_t<decltype(x)>;
          // The array alternative is excluded at compile time because a unique_ptr cannot be
          // copied; arrays have taken the branch above.
          if constexpr (!std::is_same_v<T, std::unique_ptr<Kendrum::Matriz>>) dato_ = x;
        },
        otro.dato_);
  return *this;
}

// Tells the stored type, not whether a conversion would work: the text "12" and a boolean give
// false, although Real accepts both.
bool Valor::EsNumero() const {
  switch (tipo()) {
    case Tipo::Entero16:
    case Tipo::Entero32:
    case Tipo::Entero64:
    case Tipo::Real:
      return true;
    default:
      return false;
  }
}

const Kendrum::Matriz& Valor::matriz() const {
  if (!EsMatriz()) LanzarFallo(FalloTipo);
  return *std::get<std::unique_ptr<Kendrum::Matriz>>(dato_);
}

Kendrum::Matriz& Valor::matriz() {
  if (!EsMatriz()) LanzarFallo(FalloTipo);
  return *std::get<std::unique_ptr<Kendrum::Matriz>>(dato_);
}

QString Valor::Texto() const {
  switch (tipo()) {
    case Tipo::Vacio:
      return QString();
    case Tipo::Nulo:
      LanzarFallo(FalloUsoNulo);
    case Tipo::Booleano:
      return std::get<bool>(dato_) ? QStringLiteral("True") : QStringLiteral("False");
    case Tipo::Entero16:
      return QString::number(std::get<int16_t>(dato_));
    case Tipo::Entero32:
      return QString::number(std::get<int32_t>(dato_));
    case Tipo::Entero64:
      return QString::number(std::get<int64_t>(dato_));
    case Tipo::Real:
      return TextoNumero(std::get<double>(dato_));
    case Tipo::Texto:
      return std::get<QString>(dato_);
    case Tipo::Matriz:
      break;
  }
  LanzarFallo(FalloTipo);
}

double Valor::Real() const {
  switch (tipo()) {
    case Tipo::Vacio:
      return 0;
    case Tipo::Nulo:
      LanzarFallo(FalloUsoNulo);
    case Tipo::Booleano:
      // True counts as -1, not 1, so Entero32 and Entero16 give -1 for it too.
      return std::get<bool>(dato_) ? -1 : 0;
    case Tipo::Entero16:
      return std::get<int16_t>(dato_);
    case Tipo::Entero32:
      return std::get<int32_t>(dato_);
    case Tipo::Entero64:
      return static_cast<double>(std::get<int64_t>(dato_));
    case Tipo::Real:
      return std::get<double>(dato_);
    case Tipo::Texto: {
      const auto d = LeerNumero(std::get<QString>(dato_));
      if (!d) LanzarFallo(FalloTipo);
      return *d;
    }
    case Tipo::Matriz:
      break;
  }
  LanzarFallo(FalloTipo);
}

// Going through Real gives text, booleans and empty values the same rules for each width; integers
// of 32 bits or fewer pass through a double without loss.
int32_t Valor::Entero32() const { return AEntero32(Real()); }
int16_t Valor::Entero16() const { return AEntero16(Real()); }

int64_t Valor::Entero64() const {
  switch (tipo()) {
    case Tipo::Entero16:
      return std::get<int16_t>(dato_);
    case Tipo::Entero32:
      return std::get<int32_t>(dato_);
    case Tipo::Entero64:
      // Returned as stored: a double is exact for whole numbers up to 2^53, so 9007199254740993
      // would come back as 9007199254740992.
      return std::get<int64_t>(dato_);
    case Tipo::Texto: {
      // Long whole numbers (18-digit invoice numbers) must not pass through a
      // double, which would lose their last digits.
      const QString t = Recortar(std::get<QString>(dato_));
      bool ok = false;
      const qlonglong n = t.toLongLong(&ok);
      if (ok) return n;
      // Separates a whole number that is too large from other text. "9223372036854775808", one
      // past the largest 64-bit value, is all digits and raises the overflow fault; a text with a
      // decimal part goes on to Real.
      bool todoDigitos = !t.isEmpty();
      for (qsizetype i = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9') todoDigitos = false;
      if (todoDigitos) LanzarFallo(FalloDesbordamiento);
      return AEntero64(Real());
    }
    default:
      return AEntero64(Real());
  }
}

bool Valor::Booleano() const {
  switch (tipo()) {
    case Tipo::Booleano:
      return std::get<bool>(dato_);
    case Tipo::Texto: {
      const QString t = Recortar(std::get<QString>(dato_));
      if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
      if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
      // Text other than the two words has to read as a number: "0" is false, "-1" is true, and
      // text that LeerNumero rejects raises the type fault.
      return Real() != 0;
    }
    default:
      return Real() != 0;
  }
}

QVariant Valor::aQVariant() const {
  switch (tipo()) {
    case Tipo::Vacio:
    case Tipo::Nulo:
      // Empty and null share one form here, so an empty value that goes through QVariant and back
      // returns as Null.
      return QVariant();
    case Tipo::Booleano:
      return QVariant(std::get<bool>(dato_));
    case Tipo::Entero16:
      // A 16-bit value travels as int, so DeQVariant brings it back through its 32-bit case.
      return QVariant(static_cast<int>(std::get<int16_t>(dato_)));
    case Tipo::Entero32:
      return QVariant(static_cast<int>(std::get<int32_t>(dato_)));
    case Tipo::Entero64:
      return QVariant(static_cast<qlonglong>(std::get<int64_t>(dato_)));
    case Tipo::Real:
      return QVariant(std::get<double>(dato_));
    case Tipo::Texto:
      return QVariant(std::get<QString>(dato_));
    case Tipo::Matriz:
      break;
  }
  LanzarFallo(FalloTipo);
}

Valor Valor::DeQVariant(const QVariant& v) {
  if (v.isNull()) return Valor::Null();
  switch (v.typeId()) {
    case QMetaType::Bool:
      return Valor(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
      return Valor(static_cast<int32_t>(v.toInt()));
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      // Unsigned 32-bit values are widened to 64 bits because they may exceed int32_t, as
      // 4294967295 does.
      return Valor(static_cast<int64_t>(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
      return Valor(v.toDouble());
    default:
      return Valor(v.toString());
  }
}

bool Valor::operator==(const Valor& otro) const {
  // No conversion takes place: a 16-bit 5 and a 32-bit 5 are different values.
  if (tipo() != otro.tipo()) return false;
  // Arrays are compared by content; comparing dato_ would compare the addresses held by the two
  // pointers.
  if (EsMatriz()) return matriz() == otro.matriz();
  return dato_ == otro.dato_;
}

// ---- Matriz ----

Matriz Matriz::Vector(int inferior, int superior) {
  Matriz m;
  m.dimensiones_ = 1;
  m.inferior_[0] = inferior;
  m.superior_[0] = superior;
  // Bounds 0 to 3 give 4 elements; an upper bound below the lower one gives none instead of a
  // negative size.
  m.elementos_.resize(std::max(0, superior - inferior + 1));
  return m;
}

Matriz Matriz::Tabla(int inferior1, int superior1, int inferior2, int superior2) {
  Matriz m;
  m.dimensiones_ = 2;
  m.inferior_[0] = inferior1;
  m.superior_[0] = superior1;
  m.inferior_[1] = inferior2;
  m.superior_[1] = superior2;
  // The product is computed in size_t so that a large table does not overflow int. Bounds (0 to 2,
  // 0 to 3) give 3 * 4 = 12 elements.
  m.elementos_.resize(static_cast<size_t>(std::max(0, superior1 - inferior1 + 1)) *
                      std::max(0, superior2 - inferior2 + 1));
  return m;
}

int Matriz::LBound(int dimension) const {
  // Dimensions count from 1, while the bounds are stored from index 0.
  if (dimension < 1 || dimension > Dimensiones()) LanzarFallo(FalloSubindice);
  return inferior_[dimension - 1];
}

int Matriz::UBound(int dimension) const {
  if (dimension < 1 || dimension > Dimensiones()) LanzarFallo(FalloSubindice);
  return superior_[dimension - 1];
}

void Matriz::FueraDeLimites() { LanzarFallo(FalloSubindice); }

// Changes the upper bound of the last dimension alone and keeps the elements at their positions in
// the flat vector. A table (0 to 2, 0 to 3) taken to 5 grows from 12 to 18 elements, the first 12
// untouched; a smaller bound drops elements from the end. An array without dimensions raises the
// subscript fault.
void Matriz::RedimPreservar(int superiorUltima) {
  if (Dimensiones() == 0) LanzarFallo(FalloSubindice);
  superior_[dimensiones_ - 1] = superiorUltima;
  size_t total = 1;
  for (int d = 0; d < Dimensiones(); ++d)
    total *= static_cast<size_t>(std::max(0, superior_[d] - inferior_[d] + 1));
  elementos_.resize(total);
}

}  // namespace Kendrum
