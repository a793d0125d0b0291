#pragma once
// The typed way up the layers: a lower folder owns an interface, a higher
// folder implements it and registers its one implementation at load time,
// and the lower folder calls it through Enganche<Interfaz>::Actual(). Unlike
// a call by name, "find usages" leads from the call to the implementation,
// and a renamed member does not compile. Each interface gives its name in
// kNombre, for the fault text.

// Fault 429 for the interface `nombre`, which no folder has implemented.
[[noreturn]] void SinEnganche(const char* nombre);

template <class Interfaz>
class Enganche {
 public:
  // The implementation from now on; a test may put a stand-in here and the
  // former one back.
  static bool Registrar(Interfaz& implementacion) {
    Puntero() = &implementacion;
    return true;
  }

  // The implementation registered; fault 429 when there is none.
  static Interfaz& Actual() {
    if (!Puntero()) SinEnganche(Interfaz::kNombre);
    return *Puntero();
  }

 private:
  static Interfaz*& Puntero() {
    static Interfaz* implementacion = nullptr;
    return implementacion;
  }
};
