#pragma once
// The value that crosses between the library and the program: empty (never
// set), null (a query without rows), a scalar, or an array with explicit
// bounds. Empty, null and empty text are three different things.

#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

namespace Kendrum {

class Matriz;

struct Vacio {
  bool operator==(const Vacio&) const = default;
};
struct Nulo {
  bool operator==(const Nulo&) const = default;
};

class Valor {
 public:
  enum class Tipo { Vacio, Nulo, Booleano, Entero16, Entero32, Entero64, Real, Texto, Matriz };

  Valor() = default;
  Valor(Nulo) : dato_(Nulo{}) {}
  Valor(bool b) : dato_(b) {}
  Valor(int16_t n) : dato_(n) {}
  Valor(int32_t n) : dato_(n) {}
  Valor(int64_t n) : dato_(n) {}
  Valor(double d) : dato_(d) {}
  Valor(const QString& s) : dato_(s) {}
  Valor(QString&& s) : dato_(std::move(s)) {}
  Valor(const char* s) : dato_(QString::fromUtf8(s)) {}
  Valor(const Kendrum::Matriz& m);
  Valor(Kendrum::Matriz&& m);

  Valor(const Valor& otro);
  Valor(Valor&&) noexcept = default;
  Valor& operator=(const Valor& otro);
  Valor& operator=(Valor&&) noexcept = default;
  // A QString straight into the value, without a whole value in between: the
  // record split writes dozens of texts for every line. Only a QString itself
  // takes this way; anything else (a literal 0 included, which would convert
  // to a text through a null pointer) goes through the constructors.
  template <class T>
  requires std::same_as<std::remove_cvref_t<T>, QString> Valor& operator=(T&& s) {
    dato_ = std::forward<T>(s);
    return *this;
  }
  ~Valor();

  static Valor Null() { return Valor(Nulo{}); }

  Tipo tipo() const { return static_cast<Tipo>(dato_.index()); }
  bool EsVacio() const { return tipo() == Tipo::Vacio; }
  bool EsNulo() const { return tipo() == Tipo::Nulo; }
  bool EsMatriz() const { return tipo() == Tipo::Matriz; }
  bool EsTexto() const { return tipo() == Tipo::Texto; }
  bool EsNumero() const;

  // The array held; a fault 13 (type mismatch) when the value is no array.
  const Kendrum::Matriz& matriz() const;
  Kendrum::Matriz& matriz();

  // The text held, read in place without a copy; null when the value holds
  // no text.
  const QString* SiTexto() const { return std::get_if<QString>(&dato_); }

  // Classic conversions (faults 13 and 6 as the conversion rules say).
  QString Texto() const;
  double Real() const;
  int32_t Entero32() const;
  int16_t Entero16() const;
  int64_t Entero64() const;
  bool Booleano() const;

  // Empty and null give an invalid QVariant; arrays are not converted.
  QVariant aQVariant() const;
  // A database value as the library reads it: null stays null.
  static Valor DeQVariant(const QVariant& v);

  // Same type and same content (arrays compared element by element).
  bool operator==(const Valor& otro) const;

 private:
  using Dato = std::variant<Vacio, Nulo, bool, int16_t, int32_t, int64_t, double, QString,
                            std::unique_ptr<Kendrum::Matriz>>;
  Dato dato_;
};

// An array of values with one or two dimensions and explicit lower and upper
// bounds per dimension, as the buffers and tables of the interface need them.
// Storage keeps the first index fastest, so growing the last dimension with
// RedimPreservar keeps every element in place.
class Matriz {
 public:
  Matriz() = default;  // no dimensions, no elements
  static Matriz Vector(int inferior, int superior);
  static Matriz Tabla(int inferior1, int superior1, int inferior2, int superior2);

  int Dimensiones() const { return dimensiones_; }
  int LBound(int dimension = 1) const;
  int UBound(int dimension = 1) const;
  int Cantidad(int dimension = 1) const { return UBound(dimension) - LBound(dimension) + 1; }

  // Element access; an index outside the bounds is fault 9.
  Valor& operator()(int i) { return elementos_[Posicion(i)]; }
  const Valor& operator()(int i) const { return elementos_[Posicion(i)]; }
  Valor& operator()(int i, int j) { return elementos_[Posicion(i, j)]; }
  const Valor& operator()(int i, int j) const { return elementos_[Posicion(i, j)]; }

  // Changes the upper bound of the last dimension, keeping the contents.
  void RedimPreservar(int superiorUltima);

  bool operator==(const Matriz& otra) const = default;

 private:
  // Element access is inline and the bounds live in the object: the record
  // split and checks read and write arrays for every line of a file.
  size_t Posicion(int i) const {
    if (dimensiones_ != 1 || i < inferior_[0] || i > superior_[0]) FueraDeLimites();
    return static_cast<size_t>(i - inferior_[0]);
  }
  size_t Posicion(int i, int j) const {
    if (dimensiones_ != 2 || i < inferior_[0] || i > superior_[0] || j < inferior_[1] ||
        j > superior_[1])
      FueraDeLimites();
    const auto filas = static_cast<size_t>(int64_t{superior_[0]} - inferior_[0] + 1);
    return static_cast<size_t>(i - inferior_[0]) + static_cast<size_t>(j - inferior_[1]) * filas;
  }
  [[noreturn]] static void FueraDeLimites();

  int dimensiones_ = 0;
  int inferior_[2] = {};  // per dimension; unused ones stay 0
  int superior_[2] = {};
  std::vector<Valor> elementos_;
};

// Here, where Matriz is complete, so that it is inline too.
inline Valor::~Valor() = default;

}  // namespace Kendrum
