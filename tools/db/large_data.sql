/* A large installation for benchmarks: 1,000 users (password "demo") with a
   telephone each, and 100,000 contacts in the central base. */

INSERT INTO UserGroups VALUES (1, 'Zarząd');
INSERT INTO UserGroups VALUES (2, 'Sprzedaż');
INSERT INTO UserGroups VALUES (3, 'Serwis');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (1, 0, 'Klienci');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (2, 0, 'Dostawcy');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (3, 0, 'Urzędy');
SET GENERATOR ID_CONTACTGROUPS TO 3;

SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= 1000) DO
  BEGIN
    INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges)
      VALUES (:i,
              DECODE(MOD(:i, 8), 0, 'Kowalski', 1, 'Nowak', 2, 'Wiśniewski', 3, 'Wójcik', 4, 'Kamiński',
                     5, 'Lewandowski', 6, 'Zieliński', 'Szymański'),
              DECODE(MOD(:i, 6), 0, 'Jan', 1, 'Anna', 2, 'Piotr', 3, 'Katarzyna', 4, 'Tomasz', 'Małgorzata'),
              'user' || :i, 'fe01ce2a7fbac8fafaed7c982a04e229', MOD(:i, 3) + 1, '', 15);
    INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (:i, 1000 + :i, 'Biurko');
    i = i + 1;
  END
END^

EXECUTE BLOCK AS
  DECLARE i INTEGER = 1;
BEGIN
  WHILE (i <= 100000) DO
  BEGIN
    INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address,
                             city, postcode, note, CTIusers_nuserid, nGroupId)
      VALUES (DECODE(MOD(:i, 10), 0, 'Mazur', 1, 'Krawczyk', 2, 'Dąbrowski', 3, 'Szymańska', 4, 'Woźniak',
                     5, 'Kozłowski', 6, 'Jankowska', 7, 'Wojciechowski', 8, 'Kwiatkowska', 'Kaczmarek') || ' ' || :i,
              DECODE(MOD(:i, 7), 0, 'Krzysztof', 1, 'Ewa', 2, 'Paweł', 3, 'Joanna', 4, 'Adam', 5, 'Zofia', 'Łukasz'),
              'Firma ' || :i || ' sp. z o.o.', 'Specjalista',
              '022' || (1000000 + :i), '', '6' || (10000000 + :i), 'kontakt' || :i || '@example.pl', '',
              'ul. Główna ' || MOD(:i, 200), DECODE(MOD(:i, 4), 0, 'Warszawa', 1, 'Kraków', 2, 'Łódź', 'Gdańsk'),
              '00-' || (100 + MOD(:i, 900)), '', 0, MOD(:i, 4));
    i = i + 1;
  END
END^
SET TERM ; ^

COMMIT;
