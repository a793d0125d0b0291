#pragma once
// A reading of the program's sources for the controls each window looks up by
// a name written in the code, and for the controls each window makes, so that
// a name looked up that no control of its window bears fails in a test rather
// than when the window runs that line.
//
// A lookup by a written name is any of:
//  - Hijo<T>(window, "name") and findChild / findChildren with a name;
//  - a helper that hands one of its arguments on as the name of a lookup (a
//    lambda `caja("txtNIF")`, a member `Control<QLabel>("lblTipo")`, the main
//    window's `Elemento(...)`), found by reading the helpers themselves;
//  - a list or a table walked by a loop whose variable is handed to a lookup
//    (`for (const char* n : {"txtA", "txtB"}) Hijo<QLineEdit>(this, n)`), or
//    a table given whole to a helper that walks it (a binding table of
//    Vinculo, `Vinculo::Mostrar(kCampos, ...)`).
// A lookup made in a window that the caller handed in (`Rellenar(this)`) is
// the caller's: its names are checked against each window that calls it.
//
// A window makes the controls of its layout tables (rows written directly or
// through a macro), those it names with setObjectName, and those it names
// through a helper that names what it makes.
//
// The window of a source file is its name up to "_718", or up to its first
// "_" ("ctrDpfe_Listas.cpp" is ctrDpfe's); the sources are read without
// their comments.

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace Busquedas {

struct Fuente {
  QString ruta;
  QString texto;
};

// A name looked up, the window it is looked up in, and where.
struct Busqueda {
  QString ventana;
  QString nombre;
  QString donde;
};

inline QString VentanaDelArchivo(const QString& ruta) {
  const QString archivo = QFileInfo(ruta).completeBaseName();
  const qsizetype fin = archivo.indexOf(QStringLiteral("_718"));
  return fin >= 0 ? archivo.left(fin + 4) : archivo.section(u'_', 0, 0);
}

// The end of the string or character literal that starts at `i`.
inline qsizetype FinLiteral(const QString& t, qsizetype i) {
  qsizetype j = i + 1;
  while (j < t.size() && t[j] != t[i]) j += t[j] == u'\\' ? 2 : 1;
  return j;
}

// The text without its comments; string and character literals kept.
inline QString SinComentarios(const QString& t) {
  QString fuera;
  fuera.reserve(t.size());
  for (qsizetype i = 0; i < t.size();) {
    if (t.mid(i, 2) == u"//") {
      const qsizetype fin = t.indexOf(u'\n', i);
      i = fin < 0 ? t.size() : fin;
    } else if (t.mid(i, 2) == u"/*") {
      const qsizetype fin = t.indexOf(QStringLiteral("*/"), i + 2);
      i = fin < 0 ? t.size() : fin + 2;
    } else if (t[i] == u'"' || t[i] == u'\'') {
      const qsizetype fin = FinLiteral(t, i);
      fuera += t.mid(i, fin + 1 - i);
      i = fin + 1;
    } else {
      fuera += t[i++];
    }
  }
  return fuera;
}

// The bracket that closes the one at `abre` ("(", "{" or "[").
inline qsizetype Cierre(const QString& t, qsizetype abre) {
  const QChar a = t[abre];
  const QChar c = a == u'(' ? u')' : a == u'{' ? u'}' : u']';
  int nivel = 0;
  for (qsizetype j = abre; j < t.size(); ++j) {
    if (t[j] == u'"' || t[j] == u'\'')
      j = FinLiteral(t, j);
    else if (t[j] == a)
      ++nivel;
    else if (t[j] == c && --nivel == 0)
      return j;
  }
  return t.size();
}

// The arguments of a call, split at its own commas.
inline QStringList Argumentos(const QString& lista) {
  QStringList partes;
  int nivel = 0;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < lista.size(); ++i) {
    const QChar c = lista[i];
    if (c == u'"' || c == u'\'')
      i = FinLiteral(lista, i);
    else if (c == u'(' || c == u'[' || c == u'{')
      ++nivel;
    else if (c == u')' || c == u']' || c == u'}')
      --nivel;
    else if (c == u',' && nivel == 0) {
      partes << lista.mid(inicio, i - inicio).trimmed();
      inicio = i + 1;
    }
  }
  partes << lista.mid(inicio).trimmed();
  return partes;
}

// The name an expression writes: "txtNIF", QStringLiteral("txtNIF"),
// QLatin1String("txtNIF") or QString::fromLatin1("txtNIF").
inline std::optional<QString> Literal(const QString& expresion) {
  static const QRegularExpression literal(QStringLiteral(
      R"re(^\s*(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1)\(\s*"(\w+)"\s*\)|"(\w+)")\s*$)re"));
  const auto m = literal.match(expresion);
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1) + m.captured(2);
}

// Every name-like literal in a piece of text ("txtA", not "dos palabras").
inline QStringList Literales(const QString& texto) {
  static const QRegularExpression literal(QStringLiteral(R"re("(\w+)")re"));
  QStringList nombres;
  for (const auto& m : literal.globalMatch(texto)) nombres << m.captured(1);
  return nombres;
}

// `expresion` is one of `variables` (or a member of one), maybe turned into a
// string: nombre, QString::fromLatin1(nombre), c.nombre, fila->nombre.
inline bool EsVariable(const QString& expresion, const QSet<QString>& variables) {
  static const QRegularExpression variable(QStringLiteral(
      R"re(^\s*(?:(?:QString::fromLatin1|QLatin1String|QLatin1StringView|QString)\(\s*(\w+)[\w.>-]*\s*\)|(\w+)[\w.>-]*)\s*$)re"));
  const auto m = variable.match(expresion);
  return m.hasMatch() && variables.contains(m.captured(1) + m.captured(2));
}

inline bool EsPalabraClave(const QString& palabra) {
  static const QSet<QString> claves = {
      "if",      "for",      "while",      "switch",           "return",       "catch",
      "sizeof",  "delete",   "decltype",   "static_cast",      "qobject_cast", "alignof",
      "defined", "noexcept", "const_cast", "reinterpret_cast", "dynamic_cast"};
  return claves.contains(palabra);
}

struct Llamada {
  QString nombre;
  // What a member call is made on: "principal" in principal->findChild(...).
  QString objeto;
  // The namespace or class named in front: "Vinculo" in Vinculo::Mostrar(...).
  QString calificador;
  QStringList argumentos;
  qsizetype inicio = 0;
};

// Every call in `t`, nested ones too.
inline QList<Llamada> Llamadas(const QString& t) {
  static const QRegularExpression llamada(
      QStringLiteral(R"re((?:(\w+)::|(->|\.))?\b(\w+)\s*(?:<[^;{}()"]*?>)?\s*\()re"));
  QList<Llamada> llamadas;
  for (const auto& m : llamada.globalMatch(t)) {
    if (EsPalabraClave(m.captured(3))) continue;
    const qsizetype abre = m.capturedEnd() - 1;
    Llamada l{m.captured(3),
              {},
              m.captured(1),
              Argumentos(t.mid(abre + 1, Cierre(t, abre) - abre - 1)),
              m.capturedStart()};
    if (!m.captured(2).isEmpty()) {
      qsizetype k = m.capturedStart() - 1;
      while (k >= 0 && (t[k].isLetterOrNumber() || t[k] == u'_' || t[k] == u'(' || t[k] == u')'))
        --k;
      l.objeto = t.mid(k + 1, m.capturedStart() - k - 1);
    }
    llamadas << l;
  }
  return llamadas;
}

// A function, member function or named lambda written with its body.
struct Definicion {
  QString nombre;
  QStringList parametros;  // an unnamed one is empty
  qsizetype cuerpo = 0;    // its "{"
  qsizetype fin = 0;       // its "}"
};

inline QList<Definicion> Definiciones(const QString& t) {
  static const QRegularExpression cabecera(
      QStringLiteral(R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*(?:<[^>]*>\s*)?)?\()re"));
  static const QRegularExpression antesDelCuerpo(QStringLiteral(
      R"re(^\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>*&\s]+?)?\s*\{)re"));
  static const QRegularExpression nombreParametro(QStringLiteral(R"re([\s*&](\w+)$)re"));
  QList<Definicion> definiciones;
  for (const auto& m : cabecera.globalMatch(t)) {
    if (EsPalabraClave(m.captured(1))) continue;
    const qsizetype abre = m.capturedEnd() - 1;
    const qsizetype cierra = Cierre(t, abre);
    const auto cuerpo = antesDelCuerpo.match(t.mid(cierra + 1, 200));
    if (!cuerpo.hasMatch()) continue;
    Definicion d{m.captured(1), {}, cierra + cuerpo.capturedEnd(), 0};
    d.fin = Cierre(t, d.cuerpo);
    // A reference to an array, "const Campo<M> (&tabla)[N]", is "tabla".
    static const QRegularExpression arreglo(QStringLiteral(R"re(\[[^\]]*\]$|[()])re"));
    for (const QString& p : Argumentos(t.mid(abre + 1, cierra - abre - 1)))
      d.parametros
          << nombreParametro.match(p.section(u'=', 0, 0).trimmed().remove(arreglo)).captured(1);
    definiciones << d;
  }
  return definiciones;
}

// A loop over a range: `for (const char* v : range) statement`.
struct Bucle {
  QSet<QString> variables;  // the loop's, and those made from them in its body
  QString rango;
  qsizetype inicio = 0;
  qsizetype cuerpo = 0;
  qsizetype fin = 0;
};

inline QList<Bucle> Bucles(const QString& t) {
  static const QRegularExpression para(QStringLiteral(R"re(\bfor\s*\()re"));
  static const QRegularExpression cabecera(
      QStringLiteral(R"re(^\s*(?:const\s+)?[\w:<>*&\s]*?(\w+|\[[^\]]*\])\s*:\s*(.*)$)re"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression palabra(QStringLiteral(R"re(\w+)re"));
  static const QRegularExpression asignacion(QStringLiteral(R"re((\w+)\s*=\s*([^;]*);)re"));
  QList<Bucle> bucles;
  for (const auto& m : para.globalMatch(t)) {
    const qsizetype abre = m.capturedEnd() - 1;
    const qsizetype cierra = Cierre(t, abre);
    const QString dentro = t.mid(abre + 1, cierra - abre - 1);
    if (dentro.contains(u';')) continue;
    const auto c = cabecera.match(dentro);
    if (!c.hasMatch()) continue;
    Bucle b{{}, c.captured(2).trimmed(), m.capturedStart(), cierra + 1, 0};
    for (const auto& v : palabra.globalMatch(c.captured(1))) b.variables << v.captured(0);
    while (b.cuerpo < t.size() && t[b.cuerpo].isSpace()) ++b.cuerpo;
    b.fin = t[b.cuerpo] == u'{' ? Cierre(t, b.cuerpo) : t.indexOf(u';', b.cuerpo);
    for (const auto& a : asignacion.globalMatch(t.mid(b.cuerpo, b.fin - b.cuerpo + 1)))
      for (const QString& v : QSet<QString>(b.variables))
        if (a.captured(2).contains(QRegularExpression(QStringLiteral(R"re(\b%1\b)re").arg(v))))
          b.variables << a.captured(1);
    bucles << b;
  }
  return bucles;
}

class Programa {
 public:
  explicit Programa(const QList<Fuente>& fuentes) {
    for (const Fuente& f : fuentes) {
      Archivo a{f.ruta, VentanaDelArchivo(f.ruta), SinComentarios(f.texto), {}, {}, {}};
      a.definiciones = Definiciones(a.texto);
      a.llamadas = Llamadas(a.texto);
      a.bucles = Bucles(a.texto);
      for (const Definicion& d : a.definiciones) definidas_[d.nombre] << a.ventana;
      definidas_[a.ventana + u'/'];
      archivos_ << a;
    }
    LeerAyudantes();
    LeerHechos();
    LeerBusquedas();
  }

  // The names each window makes.
  const QHash<QString, QSet<QString>>& Hechos() const { return hechos_; }
  // Every name looked up, in the window it is looked up in.
  const QList<Busqueda>& Buscados() const { return buscados_; }
  // The names looked up that their window does not make.
  QList<Busqueda> NoHechos() const {
    QList<Busqueda> faltan;
    for (const Busqueda& b : buscados_)
      if (!hechos_.value(b.ventana).contains(b.nombre)) faltan << b;
    return faltan;
  }

  // Each findChild or findChildren given a name, outside the files of
  // `permitidos` ("Hijo.h"): "path:line".
  QStringList BusquedasConNombre(const QStringList& permitidos) const {
    QStringList donde;
    for (const Archivo& a : archivos_) {
      if (permitidos.contains(QFileInfo(a.ruta).fileName())) continue;
      for (const Llamada& l : a.llamadas) {
        if (l.nombre != u"findChild" && l.nombre != u"findChildren") continue;
        const QString nombre = l.argumentos.value(0);
        if (!nombre.isEmpty() && nombre != u"QString()") donde << Lugar(a, l.inicio);
      }
    }
    return donde;
  }

  // Each Qt property read or written by its name: "path:line".
  QStringList PropiedadesPorNombre() const {
    QStringList donde;
    for (const Archivo& a : archivos_)
      for (const Llamada& l : a.llamadas)
        if (l.nombre == u"property" || l.nombre == u"setProperty" || l.nombre == u"indexOfProperty")
          donde << Lugar(a, l.inicio);
    return donde;
  }

 private:
  struct Archivo {
    QString ruta;
    QString ventana;
    QString texto;
    QList<Definicion> definiciones;
    QList<Llamada> llamadas;
    QList<Bucle> bucles;
  };

  // A helper that hands its argument `indice` on as a control's name. The
  // control is looked up in the window `casa` (the helper's own), or in the
  // window its argument `ventana` is, or in the window its caller calls
  // `variable` (a lambda's capture of the caller's argument).
  struct Ayudante {
    int indice = 0;
    QString casa;
    int ventana = -1;
    QString variable;
  };

  // Where a lookup is made: a window by name, or an expression of the code
  // that holds it ("this", "ventana").
  struct Donde {
    QString casa;
    QString expresion;
  };

  static QString Lugar(const Archivo& a, qsizetype posicion) {
    return QStringLiteral("%1:%2").arg(a.ruta).arg(a.texto.left(posicion).count(u'\n') + 1);
  }

  // The helper `l` calls, as seen from `ventana`: the one of the window it
  // names (Vinculo::Mostrar), else the window's own when the window has a
  // function of that name, else the public one (a capitalised name) of the
  // one window that has a function of that name.
  template <class T>
  const T* Resolver(const QHash<QString, T>& tabla, const QString& ventana,
                    const Llamada& l) const {
    const auto de = [&tabla, &l](const QString& v) -> const T* {
      const auto it = tabla.constFind(v + u'/' + l.nombre);
      return it == tabla.cend() ? nullptr : &*it;
    };
    if (definidas_.contains(l.calificador + u'/')) return de(l.calificador);
    const QSet<QString> ventanas = definidas_.value(l.nombre);
    if (ventanas.contains(ventana)) return de(ventana);
    if (ventanas.size() != 1 || !l.nombre[0].isUpper()) return nullptr;
    return de(*ventanas.begin());
  }

  // The argument of `l` that names a control, and where it is looked up;
  // nothing when `l` is no lookup.
  std::optional<std::pair<int, Donde>> BusquedaDe(const Llamada& l, const QString& ventana) const {
    if (l.nombre == u"Hijo") return std::pair{1, Donde{{}, l.argumentos.value(0)}};
    if (l.nombre == u"findChild" || l.nombre == u"findChildren")
      return std::pair{0, Donde{{}, l.objeto.isEmpty() ? QStringLiteral("this") : l.objeto}};
    const Ayudante* a = Resolver(ayudantes_, ventana, l);
    if (!a) return std::nullopt;
    if (a->ventana >= 0) return std::pair{a->indice, Donde{{}, l.argumentos.value(a->ventana)}};
    if (!a->variable.isEmpty()) return std::pair{a->indice, Donde{{}, a->variable}};
    return std::pair{a->indice, Donde{a->casa, {}}};
  }

  static bool EsPropia(const QString& expresion) {
    return expresion.isEmpty() || expresion == u"this" || expresion.endsWith(u'_') ||
           expresion.endsWith(u')');
  }

  static QSet<QString> Alias(const Archivo& a, const Definicion& d, const QString& parametro) {
    QSet<QString> variables{parametro};
    for (int vuelta = 0; vuelta < 3; ++vuelta)
      for (const Bucle& b : a.bucles)
        if (b.inicio > d.cuerpo && b.inicio < d.fin && variables.contains(b.rango))
          variables += b.variables;
    return variables;
  }

  void LeerAyudantes() {
    for (bool cambia = true; cambia;) {
      cambia = false;
      for (const Archivo& a : archivos_) {
        for (const Definicion& d : a.definiciones) {
          const QString clave = a.ventana + u'/' + d.nombre;
          for (int i = 0; i < d.parametros.size(); ++i) {
            if (d.parametros[i].isEmpty()) continue;
            const QSet<QString> variables = Alias(a, d, d.parametros[i]);
            if (!ayudantes_.contains(clave))
              if (auto ayudante = AyudanteEn(a, d, i, variables)) {
                ayudantes_.insert(clave, *ayudante);
                cambia = true;
              }
            if (!hacedores_.contains(clave) && NombraLoQueHace(a, d, variables)) {
              hacedores_.insert(clave, i);
              cambia = true;
            }
          }
        }
      }
    }
  }

  std::optional<Ayudante> AyudanteEn(const Archivo& a, const Definicion& d, int indice,
                                     const QSet<QString>& variables) const {
    for (const Llamada& l : a.llamadas) {
      if (l.inicio <= d.cuerpo || l.inicio >= d.fin) continue;
      const auto busqueda = BusquedaDe(l, a.ventana);
      if (!busqueda || !EsVariable(l.argumentos.value(busqueda->first), variables)) continue;
      const Donde& donde = busqueda->second;
      Ayudante ayudante{indice, donde.casa.isEmpty() ? a.ventana : donde.casa, -1, {}};
      if (donde.casa.isEmpty() && !EsPropia(donde.expresion)) {
        ayudante.ventana = static_cast<int>(d.parametros.indexOf(donde.expresion));
        if (ayudante.ventana < 0) ayudante.variable = donde.expresion;
      }
      return ayudante;
    }
    return std::nullopt;
  }

  static bool NombraLoQueHace(const Archivo& a, const Definicion& d,
                              const QSet<QString>& variables) {
    for (const Llamada& l : a.llamadas)
      if (l.inicio > d.cuerpo && l.inicio < d.fin && l.nombre == u"setObjectName" &&
          EsVariable(l.argumentos.value(0), variables))
        return true;
    return false;
  }

  // The names of a range written in the code: a braced list, or a constant
  // table of the window (or of a namespace: "CamposCabecera::kCampos").
  QStringList NombresDe(const Archivo& desde, const QString& rango) const {
    if (rango.startsWith(u'{')) return Literales(rango);
    static const QRegularExpression tabla(QStringLiteral(R"re(^(?:(\w+)::)*(\w+)$)re"));
    const auto m = tabla.match(rango);
    if (!m.hasMatch()) return {};
    const QRegularExpression definicion(
        QStringLiteral(R"re(\b%1\s*(?:\[\s*\])?\s*=\s*\{)re").arg(m.captured(2)));
    const QRegularExpression espacio(
        QStringLiteral(R"re(\bnamespace\s+%1\b)re").arg(m.captured(1)));
    for (const Archivo& a : archivos_) {
      const bool suya =
          m.captured(1).isEmpty() ? a.ventana == desde.ventana : a.texto.contains(espacio);
      if (!suya) continue;
      const auto d = definicion.match(a.texto);
      if (!d.hasMatch()) continue;
      const qsizetype abre = d.capturedEnd() - 1;
      return Literales(a.texto.mid(abre, Cierre(a.texto, abre) - abre + 1));
    }
    return {};
  }

  void LeerHechos() {
    static const QRegularExpression fila(
        QStringLiteral(R"re(\{\s*"(\w+)",\s*(?:Disposicion::)?Tipo::)re"));
    static const QRegularExpression macro(
        QStringLiteral(R"re(#define\s+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*))re"));
    static const QRegularExpression filaDeMacro(
        QStringLiteral(R"re(\{\s*(?:"(\w*)"\s+)?(\w+),\s*(?:Disposicion::)?Tipo::)re"));
    for (const Archivo& a : archivos_) {
      QSet<QString>& hechos = hechos_[a.ventana];
      for (const auto& m : fila.globalMatch(a.texto)) hechos << m.captured(1);
      for (const auto& m : macro.globalMatch(a.texto)) {
        QStringList parametros = m.captured(2).split(u',');
        for (QString& p : parametros) p = p.trimmed();
        for (const auto& f : filaDeMacro.globalMatch(m.captured(3))) {
          const auto indice = parametros.indexOf(f.captured(2));
          if (indice < 0) continue;
          for (const Llamada& l : a.llamadas)
            if (l.nombre == m.captured(1) && l.inicio > m.capturedEnd())
              if (const auto nombre = Literal(l.argumentos.value(indice)))
                hechos << f.captured(1) + *nombre;
        }
      }
      for (const Llamada& l : a.llamadas) {
        if (l.nombre == u"setObjectName")
          if (const auto nombre = Literal(l.argumentos.value(0))) hechos << *nombre;
        if (const int* indice = Resolver(hacedores_, a.ventana, l))
          if (const auto nombre = Literal(l.argumentos.value(*indice))) hechos << *nombre;
      }
      for (const Bucle& b : a.bucles)
        for (const Llamada& l : a.llamadas) {
          if (l.inicio < b.cuerpo || l.inicio > b.fin) continue;
          const int* indice = Resolver(hacedores_, a.ventana, l);
          const bool nombra = l.nombre == u"setObjectName"
                                  ? EsVariable(l.argumentos.value(0), b.variables)
                                  : indice && EsVariable(l.argumentos.value(*indice), b.variables);
          if (!nombra) continue;
          const QStringList nombres = NombresDe(a, b.rango);
          hechos += QSet<QString>(nombres.begin(), nombres.end());
        }
    }
  }

  void LeerBusquedas() {
    for (const Archivo& a : archivos_) {
      for (const Llamada& l : a.llamadas) {
        const auto busqueda = BusquedaDe(l, a.ventana);
        if (!busqueda) continue;
        const QString argumento = l.argumentos.value(busqueda->first);
        QStringList nombres;
        if (const auto nombre = Literal(argumento))
          nombres << *nombre;
        else if (l.nombre != u"Hijo" && !l.nombre.startsWith(u"findChild"))
          nombres = NombresDe(a, argumento);
        if (!nombres.isEmpty())
          Ubicar(a, l.inicio, nombres, busqueda->second, a.ruta + u' ' + l.nombre, 0);
      }
      for (const Bucle& b : a.bucles)
        for (const Llamada& l : a.llamadas) {
          if (l.inicio < b.cuerpo || l.inicio > b.fin) continue;
          const auto busqueda = BusquedaDe(l, a.ventana);
          if (!busqueda || !EsVariable(l.argumentos.value(busqueda->first), b.variables)) continue;
          Ubicar(a, b.inicio, NombresDe(a, b.rango), busqueda->second,
                 a.ruta + QStringLiteral(" for ") + l.nombre, 0);
          break;
        }
    }
  }

  // The names looked up at `posicion` of `a`, in the window `donde` is: the
  // window of the code, or of each caller that hands its window in.
  void Ubicar(const Archivo& a, qsizetype posicion, const QStringList& nombres, const Donde& donde,
              const QString& origen, int profundidad) {
    const auto anotar = [&](const QString& ventana) {
      for (const QString& n : nombres) buscados_ << Busqueda{ventana, n, origen};
    };
    if (!donde.casa.isEmpty()) return anotar(donde.casa);
    if (EsPropia(donde.expresion) || profundidad > 5) return anotar(a.ventana);
    // The innermost function around the lookup that takes the window.
    const Definicion* funcion = nullptr;
    for (const Definicion& d : a.definiciones)
      if (d.cuerpo < posicion && posicion < d.fin && d.parametros.contains(donde.expresion) &&
          (!funcion || d.cuerpo > funcion->cuerpo))
        funcion = &d;
    // A window the code found for itself (MDI718::Instancia()).
    if (!funcion) return anotar(a.ventana);
    const auto indice = funcion->parametros.indexOf(donde.expresion);
    static const QRegularExpression declaracion(
        QStringLiteral(R"re(^(?:const\s+)?[\w:<>]+[\s*&]+\w+$)re"));
    bool llamada = false;
    for (const Archivo& otro : archivos_) {
      if (otro.ventana != a.ventana && !funcion->nombre[0].isUpper()) continue;
      for (const Llamada& l : otro.llamadas) {
        if (l.nombre != funcion->nombre || indice >= l.argumentos.size()) continue;
        if (&otro == &a && l.inicio > funcion->cuerpo && l.inicio < funcion->fin) continue;
        if (std::any_of(l.argumentos.begin(), l.argumentos.end(),
                        [](const QString& x) { return declaracion.match(x).hasMatch(); }))
          continue;
        llamada = true;
        Ubicar(otro, l.inicio, nombres, Donde{{}, l.argumentos[indice]},
               origen + QStringLiteral(" via ") + funcion->nombre, profundidad + 1);
      }
    }
    if (!llamada) anotar(a.ventana);
  }

  QList<Archivo> archivos_;
  // The windows that have a function of each name; "window/" for each window.
  QHash<QString, QSet<QString>> definidas_;
  QHash<QString, Ayudante> ayudantes_;  // by "window/name"
  QHash<QString, int> hacedores_;       // the argument that names what it makes
  QHash<QString, QSet<QString>> hechos_;
  QList<Busqueda> buscados_;
};

}  // namespace Busquedas
