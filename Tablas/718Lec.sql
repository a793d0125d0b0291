-- Reference database "718Lec.mdb": the code lists, with Spanish and Basque
-- descriptions, and the program's settings. The countries follow in
-- 718Lec_Paises.sql.
--
-- Every code is text and unique, since the pop-up lists key their entries by
-- code. Texts are stored as the library stores text: an apostrophe as an
-- acute accent. Validity months (valDesde, valHasta) are yyyymm numbers: an
-- entry is valid from valDesde on and before valHasta; 0 means no lower
-- limit and 999912 no end.

BEGIN;

CREATE TABLE TSIGLASVIA (
  codigo  VARCHAR(2) PRIMARY KEY,
  CAS     TEXT,
  EUS     TEXT
);

CREATE TABLE TPROVINCIAS (
  PRO_ID   VARCHAR(2) PRIMARY KEY,
  PRO_CAS  TEXT,
  PRO_EUS  TEXT
);

-- Operation keys. The library reads codigo with descripcionc/descripcione,
-- the program's pop-up list codOpe with desC/desE; both sets hold the same
-- values, copied below from the first.
CREATE TABLE TOperaciones (
  codigo        VARCHAR(1) PRIMARY KEY,
  descripcionc  TEXT,
  descripcione  TEXT,
  codOpe        VARCHAR(1),
  desC          TEXT,
  desE          TEXT,
  valDesde      INTEGER,
  valHasta      INTEGER
);

CREATE TABLE TPaises (
  codigo      VARCHAR(2) PRIMARY KEY,
  PAISCAS     TEXT,
  PAISEUS     TEXT,
  PAISINT     VARCHAR(2) NOT NULL DEFAULT '',
  paisfecing  INTEGER NOT NULL DEFAULT 0
);

-- The member-state list is keyed by PAISINT, and the entry-date check looks
-- a state up by it: one row per member state.
CREATE UNIQUE INDEX TPaises_PAISINT ON TPaises (PAISINT) WHERE PAISINT <> '';

-- Means of collection and payment of the cash-criterion regime.
CREATE TABLE TMedioCobro (
  codigo    VARCHAR(1) PRIMARY KEY,
  descas    TEXT,
  deseus    TEXT,
  valDesde  INTEGER,
  valHasta  INTEGER
);

CREATE TABLE tlibro (
  codLibro  VARCHAR(1) PRIMARY KEY,
  desC      TEXT,
  desE      TEXT
);

-- Kinds of identification number in the country of residence.
CREATE TABLE tcni (
  codClave  VARCHAR(1) PRIMARY KEY,
  desC      TEXT,
  desE      TEXT
);

-- Situations of a property (issued invoices from 2012).
CREATE TABLE tsitinm (
  codSituInm  VARCHAR(1) PRIMARY KEY,
  sitinmc     TEXT,
  sitinme     TEXT
);

-- Settings, one row. The first column is the address of the submission web
-- page, URLAct the base address of the version service, and BACKUP_TVC the
-- tag that the backup component stamps into a copy of the user database and
-- checks before it puts a copy back: the user database's schema, here the
-- one with the 2014 columns.
CREATE TABLE TGENERAL (
  RutaURL     TEXT,
  URLAct      TEXT,
  BACKUP_TVC  TEXT
);

INSERT INTO TGENERAL (RutaURL, URLAct, BACKUP_TVC) VALUES
  ('https://www.example-hacienda.eus/718/presentacion',
   'https://www.example-hacienda.eus/718/version.asp',
   '718MOD-2014');

INSERT INTO TSIGLASVIA (codigo, CAS, EUS) VALUES
  ('AL', 'Alameda', 'Zumardia'),
  ('AV', 'Avenida', 'Etorbidea'),
  ('BO', 'Barrio', 'Auzoa'),
  ('CJ', 'Callejón', 'Kalexka'),
  ('CL', 'Calle', 'Kalea'),
  ('CM', 'Camino', 'Bidea'),
  ('CR', 'Carretera', 'Errepidea'),
  ('CS', 'Cuesta', 'Aldapa'),
  ('GL', 'Glorieta', 'Biribilgunea'),
  ('LG', 'Lugar', 'Lekua'),
  ('PG', 'Polígono', 'Industrialdea'),
  ('PJ', 'Pasaje', 'Pasabidea'),
  ('PQ', 'Parque', 'Parkea'),
  ('PS', 'Paseo', 'Pasealekua'),
  ('PZ', 'Plaza', 'Enparantza'),
  ('RD', 'Ronda', 'Ingurabidea'),
  ('SD', 'Senda', 'Bidezidorra'),
  ('TR', 'Travesía', 'Zeharkalea'),
  ('UR', 'Urbanización', 'Urbanizazioa');

-- The province is the first two digits of a Spanish postal code.
INSERT INTO TPROVINCIAS (PRO_ID, PRO_CAS, PRO_EUS) VALUES
  ('01', 'Araba/Álava', 'Araba'),
  ('02', 'Albacete', 'Albacete'),
  ('03', 'Alicante/Alacant', 'Alacant'),
  ('04', 'Almería', 'Almeria'),
  ('05', 'Ávila', 'Avila'),
  ('06', 'Badajoz', 'Badajoz'),
  ('07', 'Illes Balears', 'Balear Uharteak'),
  ('08', 'Barcelona', 'Bartzelona'),
  ('09', 'Burgos', 'Burgos'),
  ('10', 'Cáceres', 'Kaceres'),
  ('11', 'Cádiz', 'Kadiz'),
  ('12', 'Castellón/Castelló', 'Castelló'),
  ('13', 'Ciudad Real', 'Ciudad Real'),
  ('14', 'Córdoba', 'Kordoba'),
  ('15', 'A Coruña', 'A Coruña'),
  ('16', 'Cuenca', 'Cuenca'),
  ('17', 'Girona', 'Girona'),
  ('18', 'Granada', 'Granada'),
  ('19', 'Guadalajara', 'Guadalajara'),
  ('20', 'Gipuzkoa', 'Gipuzkoa'),
  ('21', 'Huelva', 'Huelva'),
  ('22', 'Huesca', 'Huesca'),
  ('23', 'Jaén', 'Jaen'),
  ('24', 'León', 'Leon'),
  ('25', 'Lleida', 'Lleida'),
  ('26', 'La Rioja', 'Errioxa'),
  ('27', 'Lugo', 'Lugo'),
  ('28', 'Madrid', 'Madril'),
  ('29', 'Málaga', 'Malaga'),
  ('30', 'Murcia', 'Murtzia'),
  ('31', 'Navarra', 'Nafarroa'),
  ('32', 'Ourense', 'Ourense'),
  ('33', 'Asturias', 'Asturias'),
  ('34', 'Palencia', 'Palentzia'),
  ('35', 'Las Palmas', 'Las Palmas'),
  ('36', 'Pontevedra', 'Pontevedra'),
  ('37', 'Salamanca', 'Salamanca'),
  ('38', 'Santa Cruz de Tenerife', 'Santa Cruz Tenerifekoa'),
  ('39', 'Cantabria', 'Kantabria'),
  ('40', 'Segovia', 'Segovia'),
  ('41', 'Sevilla', 'Sevilla'),
  ('42', 'Soria', 'Soria'),
  ('43', 'Tarragona', 'Tarragona'),
  ('44', 'Teruel', 'Teruel'),
  ('45', 'Toledo', 'Toledo'),
  ('46', 'Valencia/València', 'Valentzia'),
  ('47', 'Valladolid', 'Valladolid'),
  ('48', 'Bizkaia', 'Bizkaia'),
  ('49', 'Zamora', 'Zamora'),
  ('50', 'Zaragoza', 'Zaragoza'),
  ('51', 'Ceuta', 'Ceuta'),
  ('52', 'Melilla', 'Melilla');

-- Books: E, R, I and U; F, S and J are the same books kept for the Canary
-- Islands' tax (IGIC).
INSERT INTO tlibro (codLibro, desC, desE) VALUES
  ('E', 'Facturas expedidas', 'Jaulkitako fakturak'),
  ('F', 'Facturas expedidas (IGIC)', 'Jaulkitako fakturak (IGIC)'),
  ('I', 'Bienes de inversión', 'Inbertsio-ondasunak'),
  ('J', 'Bienes de inversión (IGIC)', 'Inbertsio-ondasunak (IGIC)'),
  ('R', 'Facturas recibidas', 'Jasotako fakturak'),
  ('S', 'Facturas recibidas (IGIC)', 'Jasotako fakturak (IGIC)'),
  ('U', 'Determinadas operaciones intracomunitarias', 'Erkidego barruko zenbait eragiketa');

-- Operation keys and the months they are valid in, as the record checks
-- accept them: A to Q always, R to X from January 2012, and the keys of the
-- cash-criterion regime (Z, 1 to 8) from January 2014, when the regime
-- began. There is no key Y.
INSERT INTO TOperaciones (codigo, descripcionc, descripcione, valDesde, valHasta) VALUES
  ('A', 'Asiento resumen de facturas', 'Fakturen laburpen-idazpena', 0, 999912),
  ('B', 'Asiento resumen de tiques', 'Tiketen laburpen-idazpena', 0, 999912),
  ('C', 'Factura con varios asientos (varios tipos impositivos)', 'Idazpen bat baino gehiagoko faktura (zenbait zerga-tasa)', 0, 999912),
  ('D', 'Factura rectificativa', 'Faktura zuzentzailea', 0, 999912),
  ('E', 'IVA devengado pendiente de emitir factura', 'Sortutako BEZa, faktura egiteke', 0, 999912),
  ('F', 'Adquisiciones de agencias de viajes en interés del viajero', 'Bidaia-agentziek bidaiariaren mesedetan egindako erosketak', 0, 999912),
  ('G', 'Régimen especial del grupo de entidades', 'Entitate-taldearen araubide berezia', 0, 999912),
  ('H', 'Régimen especial del oro de inversión', 'Inbertsio-urrearen araubide berezia', 0, 999912),
  ('I', 'Inversión del sujeto pasivo', 'Subjektu pasiboaren inbertsioa', 0, 999912),
  ('J', 'Tiques', 'Tiketak', 0, 999912),
  ('K', 'Rectificación de errores registrales', 'Erregistro-akatsen zuzenketa', 0, 999912),
  ('L', 'Adquisiciones a comerciantes minoristas del IGIC', 'IGICeko txikizkako merkatariei egindako erosketak', 0, 999912),
  ('M', 'IVA facturado pendiente de devengar', 'Fakturatutako BEZa, sortzeke', 0, 999912),
  ('N', 'Servicios de agencias de viajes como mediadoras por cuenta ajena', 'Bidaia-agentziek besteren kontura bitartekari gisa emandako zerbitzuak', 0, 999912),
  ('O', 'Factura emitida en sustitución de tiques facturados y declarados', 'Fakturatu eta aitortutako tiketen ordez jaulkitako faktura', 0, 999912),
  ('P', 'Adquisiciones intracomunitarias de bienes', 'Ondasunen erkidego barruko eskuraketak', 0, 999912),
  ('Q', 'Régimen especial de bienes usados, objetos de arte, antigüedades y objetos de colección', 'Ondasun erabilien, arte-objektuen, antzinateko objektuen eta bilduma-objektuen araubide berezia', 0, 999912),
  ('R', 'Arrendamiento de local de negocio', 'Negozio-lokalaren errentamendua', 201201, 999912),
  ('S', 'Subvenciones, auxilios o ayudas', 'Diru-laguntzak, sorospenak edo laguntzak', 201201, 999912),
  ('T', 'Cobros por cuenta de terceros', 'Hirugarrenen kontura egindako kobrantzak', 201201, 999912),
  ('U', 'Operaciones de seguros', 'Aseguru-eragiketak', 201201, 999912),
  ('V', 'Compras de agencias de viajes como mediadoras en servicios de transporte', 'Bidaia-agentzien erosketak, garraio-zerbitzuetan bitartekari gisa', 201201, 999912),
  ('W', 'Operaciones sujetas al IPSI de Ceuta y Melilla', 'Ceutako eta Melillako IPSIaren mendeko eragiketak', 201201, 999912),
  ('X', 'Compensaciones agrícolas, ganaderas o pesqueras', 'Nekazaritzako, abeltzaintzako edo arrantzako konpentsazioak', 201201, 999912),
  ('Z', 'Régimen especial del criterio de caja', 'Kutxa-irizpidearen araubide berezia', 201401, 999912),
  ('1', 'Criterio de caja y asiento resumen de facturas', 'Kutxa-irizpidea eta fakturen laburpen-idazpena', 201401, 999912),
  ('2', 'Criterio de caja y factura con varios asientos', 'Kutxa-irizpidea eta idazpen bat baino gehiagoko faktura', 201401, 999912),
  ('3', 'Criterio de caja y factura rectificativa', 'Kutxa-irizpidea eta faktura zuzentzailea', 201401, 999912),
  ('4', 'Criterio de caja y adquisiciones de agencias de viajes', 'Kutxa-irizpidea eta bidaia-agentzien erosketak', 201401, 999912),
  ('5', 'Criterio de caja y servicios de agencias de viajes como mediadoras', 'Kutxa-irizpidea eta bidaia-agentzien bitartekaritza-zerbitzuak', 201401, 999912),
  ('6', 'Criterio de caja y arrendamiento de local de negocio', 'Kutxa-irizpidea eta negozio-lokalaren errentamendua', 201401, 999912),
  ('7', 'Criterio de caja y subvenciones, auxilios o ayudas', 'Kutxa-irizpidea eta diru-laguntzak, sorospenak edo laguntzak', 201401, 999912),
  ('8', 'Criterio de caja y cobros por cuenta de terceros', 'Kutxa-irizpidea eta hirugarrenen kontura egindako kobrantzak', 201401, 999912);

UPDATE TOperaciones SET codOpe = codigo, desC = descripcionc, desE = descripcione;

-- C, T and O name an account or other means in the record; F needs none.
INSERT INTO TMedioCobro (codigo, descas, deseus, valDesde, valHasta) VALUES
  ('C', 'Cheque', 'Txekea', 201401, 999912),
  ('F', 'Efectivo', 'Eskudirua', 201401, 999912),
  ('O', 'Otros medios de cobro o pago', 'Kobratzeko edo ordaintzeko beste bide batzuk', 201401, 999912),
  ('T', 'Transferencia bancaria', 'Banku-transferentzia', 201401, 999912);

-- Key 2 is the intra-community operator's number, which carries the member
-- state's code in front.
INSERT INTO tcni (codClave, desC, desE) VALUES
  ('1', 'Número de identificación fiscal (NIF)', 'Identifikazio fiskaleko zenbakia (IFZ)'),
  ('2', 'NIF-IVA (número de operador intracomunitario)', 'BEZ-IFZ (erkidego barruko operadorearen zenbakia)'),
  ('3', 'Pasaporte', 'Pasaportea'),
  ('4', 'Documento oficial de identificación del país de residencia', 'Egoitza-herrialdeko identifikazio-agiri ofiziala'),
  ('5', 'Certificado de residencia fiscal', 'Egoitza fiskalaren ziurtagiria'),
  ('6', 'Otro documento probatorio', 'Beste agiri frogagarri bat');

-- The codes the record checks accept for a property (0, none, is no entry).
INSERT INTO tsitinm (codSituInm, sitinmc, sitinme) VALUES
  ('1', 'Inmueble con referencia catastral en territorio común', 'Lurralde erkideko higiezina, katastro-erreferentziaduna'),
  ('4', 'Inmueble situado en el extranjero', 'Atzerrian dagoen higiezina'),
  ('5', 'Inmueble situado en Araba/Álava', 'Araban dagoen higiezina'),
  ('6', 'Inmueble situado en Bizkaia', 'Bizkaian dagoen higiezina'),
  ('7', 'Inmueble situado en Gipuzkoa', 'Gipuzkoan dagoen higiezina'),
  ('8', 'Inmueble situado en Navarra', 'Nafarroan dagoen higiezina');

COMMIT;
