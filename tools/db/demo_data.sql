/* A small installation for the demo and the tests: eight users (password "demo"),
   their telephones, the central and own contact bases, call history, messages, SMS
   and installers. */

INSERT INTO UserGroups VALUES (1, 'Zarząd');
INSERT INTO UserGroups VALUES (2, 'Sprzedaż');
INSERT INTO UserGroups VALUES (3, 'Serwis');

INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (1, 'Kowalski', 'Jan', 'jan', 'fe01ce2a7fbac8fafaed7c982a04e229', 1, 'W biurze do 16:00', 15, '2026-12-01', '08:00:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (2, 'Nowak', 'Anna', 'anna', 'fe01ce2a7fbac8fafaed7c982a04e229', 2, '', 5, '2026-12-01', '08:00:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (3, 'Wiśniewski', 'Piotr', 'piotr', 'fe01ce2a7fbac8fafaed7c982a04e229', 2, 'Urlop', 1, '2026-11-20', '15:30:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (4, 'Wójcik', 'Katarzyna', 'kasia', 'fe01ce2a7fbac8fafaed7c982a04e229', 3, '', 0, '2026-12-10', '12:00:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (5, 'Kamiński', 'Tomasz', 'tomek', 'fe01ce2a7fbac8fafaed7c982a04e229', 3, 'Na szkoleniu', 2, '2026-12-10', '12:00:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (6, 'Lewandowska', 'Małgorzata', 'gosia', 'fe01ce2a7fbac8fafaed7c982a04e229', 2, '', 4, '2026-12-12', '09:45:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (7, 'Zieliński', 'Marek', 'marek', 'fe01ce2a7fbac8fafaed7c982a04e229', 1, '', 15, '2026-12-12', '10:00:00');
INSERT INTO CtiUsers (nUserID, sUserName, sUserLastName, sUserLogin, sUserPassword, nGroupID, sStatus, nPrivileges, lastSeenDate, lastSeenTime)
  VALUES (8, 'Recepcja', '', 'recepcja', 'fe01ce2a7fbac8fafaed7c982a04e229', 1, 'Sekretariat', 3, '2026-12-12', '07:30:00');
SET GENERATOR ID_CTIUSERS TO 8;

INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (1, '101', 'Biurko');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (1, '201', 'Sala konferencyjna');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (2, '102', 'Biurko');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (3, '103', 'Biurko');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (4, '104', 'Serwis');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (5, '105', 'Serwis');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (6, '106', 'Biurko');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (7, '107', 'Biurko');
INSERT INTO UserPhones (nUserID, sUserPhone, sUserPhoneName) VALUES (8, '100', 'Recepcja');

INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (1, 0, 'Klienci');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (2, 0, 'Dostawcy');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (3, 0, 'Urzędy');
INSERT INTO ContactGroups (IDGROUP, nUserId, sGroupName) VALUES (4, 1, 'Rodzina');
SET GENERATOR ID_CONTACTGROUPS TO 4;

INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Mazur', 'Krzysztof', 'Budimex Serwis', 'Kierownik zakupów', '0226543210', '', '601234567', 'k.mazur@example.pl', 'www.example.pl', 'ul. Prosta 12', 'Warszawa', '00-850', 'Dzwoni zwykle rano.', 0, 1);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Krawczyk', 'Ewa', 'Hurtownia Elektryczna „Iskra”', 'Handlowiec', '0124445566', '', '602345678', 'ewa@iskra.example.pl', '', 'ul. Długa 5', 'Kraków', '31-147', '', 0, 2);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Urząd Skarbowy', '', 'Urząd Skarbowy Warszawa-Śródmieście', '', '0226940000', '', '', '', '', 'ul. Lindleya 14', 'Warszawa', '02-013', '', 0, 3);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Dąbrowski', 'Paweł', 'Transport Dąbrowski', 'Właściciel', '0618887766', '0618887700', '603456789', 'pawel@dabrowski.example.pl', '', 'ul. Poznańska 100', 'Poznań', '60-101', 'Zamawia co miesiąc.', 0, 1);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Szymańska', 'Joanna', 'Biuro Rachunkowe Bilans', 'Księgowa', '0583334455', '', '604567890', 'biuro@bilans.example.pl', '', 'ul. Grunwaldzka 8', 'Gdańsk', '80-236', '', 0, 1);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Woźniak', 'Adam', 'Papiernik sp. z o.o.', 'Przedstawiciel', '0717778899', '', '605678901', 'adam@papiernik.example.pl', '', 'ul. Legnicka 44', 'Wrocław', '53-674', '', 0, 2);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Kowalska', 'Maria', '', '', '', '0227001122', '606789012', '', '', '', 'Warszawa', '', 'Mama', 1, 4);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Serwis klimatyzacji', '', 'Chłodex', '', '0223219876', '', '', 'serwis@chlodex.example.pl', '', '', 'Warszawa', '', '', 1, 0);
INSERT INTO ContactPriv (name, firstname, company, JOBPOSITION, phone, home, mobile, mail, www, address, city, postcode, note, CTIusers_nuserid, nGroupId)
  VALUES ('Pietrzak', 'Olga', 'Drukarnia Offset', 'Kierownik produkcji', '0426665544', '', '607890123', '', '', 'ul. Piotrkowska 200', 'Łódź', '90-368', '', 2, 0);

/* A few pages of older calls of jan (user 1), fifteen to a page: every third
   one unanswered, the numbers taken from the contacts and from unknown callers. */
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE i INTEGER = 0;
  DECLARE n VARCHAR(64);
BEGIN
  WHILE (i < 40) DO
  BEGIN
    n = DECODE(MOD(:i, 5), 0, '0226543210', 1, '601234567', 2, '0618887766', 3, '102', '0' || (511000000 + :i));
    INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID)
      VALUES (DATEADD(DAY, :i / 4, DATE '2026-12-01'), DATEADD(MINUTE, 37 * MOD(:i, 4), TIME '08:05:00'),
              IIF(MOD(:i, 3) = 0, 0, 30 + 7 * :i), :n, '1', '101', 1);
    IF (i < 30) THEN
      INSERT INTO TalksOutgoing (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID)
        VALUES (DATEADD(DAY, :i / 3, DATE '2026-12-01'), DATEADD(MINUTE, 41 * MOD(:i, 3), TIME '09:10:00'),
                IIF(MOD(:i, 4) = 0, 0, 20 + 5 * :i), :n, '1', '101', 1);
    i = i + 1;
  END
END^
SET TERM ; ^

INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '09:12:05', 185, '0226543210', '1', '101', 1);
INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '10:40:51', 0, '601234567', '2', '101', 1);
INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '11:02:33', 42, '102', '', '101', 1);
INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '13:20:00', 0, '0124445566', '1', '102', 2);
INSERT INTO TalksIncoming (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '14:55:10', 300, '0618887766', '1', '102', 2);
INSERT INTO TalksOutgoing (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '09:30:00', 95, '0583334455', '1', '101', 1);
INSERT INTO TalksOutgoing (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '12:15:42', 0, '605678901', '2', '101', 1);
INSERT INTO TalksOutgoing (sDate, sTime, nLength, sNumber, sLine, sUserPhone, nUserID) VALUES ('2026-12-12', '15:01:09', 61, '103', '', '102', 2);

INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL") VALUES (2, 1, '2026-12-12', '10:05:00', 'Klient z Iskry prosi o oddzwonienie.', 0);
INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL") VALUES (1, 2, '2026-12-12', '10:07:00', 'Dobrze, zadzwonię po spotkaniu.', 0);
INSERT INTO Msg (idUserA, idUserB, datesent, timesent, body, "GLOBAL") VALUES (8, 0, '2026-12-12', '12:00:00', 'Obiad dziś o 13:00 w sali konferencyjnej.', 1);

INSERT INTO Sms (nDir, sDate, sTime, sNumber, sLine, sBody, nState, nForward, nUserId) VALUES (0, '2026-12-12', '08:45:00', '601234567', 'GSM1', 'Będę o 10:00, proszę przygotować umowę.', 0, 0, 1);
INSERT INTO Sms (nDir, sDate, sTime, sNumber, sLine, sBody, nState, nForward, nUserId) VALUES (1, '2026-12-12', '08:50:00', '601234567', 'GSM1', 'Umowa czeka w sekretariacie.', 3, 0, 1);

INSERT INTO Inst (nID, sName) VALUES (1, 'Instal-Tel Warszawa');
INSERT INTO Inst (nID, sName) VALUES (2, 'Telkom Serwis Kraków');
SET GENERATOR ID_INST TO 2;

COMMIT;
