<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Letterfall</source>
        <translation>Über Letterfall</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Personalised bulk e-mail from one document of groups, recipients, fields and letters.</source>
        <translation>Persönliche Serien-E-Mails aus einem Dokument mit Gruppen, Empfängern, Feldern und Briefen.</translation>
    </message>
    <message>
        <source>windows, text, settings, network</source>
        <translation>Fenster, Text, Einstellungen, Netzwerk</translation>
    </message>
    <message>
        <source>GNU LGPL 3</source>
        <translation>GNU LGPL 3</translation>
    </message>
    <message>
        <source>MIME messages</source>
        <translation>MIME-Nachrichten</translation>
    </message>
    <message>
        <source>GNU LGPL 2.1 or later</source>
        <translation>GNU LGPL 2.1 oder später</translation>
    </message>
    <message>
        <source>used by GMime</source>
        <translation>von GMime verwendet</translation>
    </message>
    <message>
        <source>passwords in the system keyring</source>
        <translation>Passwörter im Schlüsselbund des Systems</translation>
    </message>
    <message>
        <source>BSD 2-clause</source>
        <translation>BSD (2 Klauseln)</translation>
    </message>
    <message>
        <source>spell checking</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>MPL 1.1, GNU GPL 2 or GNU LGPL 2.1 (your choice)</source>
        <translation>MPL 1.1, GNU GPL 2 oder GNU LGPL 2.1 (nach Wahl)</translation>
    </message>
    <message>
        <source>encrypted connections, through Qt</source>
        <translation>verschlüsselte Verbindungen, über Qt</translation>
    </message>
    <message>
        <source>Apache 2.0</source>
        <translation>Apache 2.0</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Letterfall is built on these libraries:</source>
        <translation>Letterfall baut auf diesen Bibliotheken auf:</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Passwords:</source>
        <translation>Passwörter:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>In the system keyring (service &quot;Letterfall&quot;); where no keyring service runs, in this file, readable only by you:</source>
        <translation>Im Schlüsselbund des Systems (Dienst „Letterfall“); wo kein Schlüsselbund-Dienst läuft, in dieser nur für Sie lesbaren Datei:</translation>
    </message>
</context>
<context>
    <name>AddressBook</name>
    <message>
        <source>The address book “%1” does not exist</source>
        <translation>Das Adressbuch „%1“ existiert nicht</translation>
    </message>
</context>
<context>
    <name>AddressBookGroupsPage</name>
    <message>
        <source>Import selected groups only</source>
        <translation>Nur ausgewählte Gruppen importieren</translation>
    </message>
    <message>
        <source>Groups to Import</source>
        <translation>Zu importierende Gruppen</translation>
    </message>
    <message>
        <source>Address Book group</source>
        <translation>Adressbuchgruppe</translation>
    </message>
    <message>
        <source>Recipient group</source>
        <translation>Empfängergruppe</translation>
    </message>
    <message>
        <source>Error in field &quot;Groups to Import&quot;</source>
        <translation>Fehler im Feld „Zu importierende Gruppen“</translation>
    </message>
    <message>
        <source>You must enable at least one group to import!</source>
        <translation>Sie müssen mindestens eine Gruppe für den Import aktivieren!</translation>
    </message>
</context>
<context>
    <name>AddressBookImport</name>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
</context>
<context>
    <name>AddressBookLocationPage</name>
    <message>
        <source>Address books found</source>
        <translation>Gefundene Adressbücher</translation>
    </message>
    <message>
        <source>Address book location</source>
        <translation>Speicherort des Adressbuchs</translation>
    </message>
    <message>
        <source>Choose File...</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Choose File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Address books found on this computer:</source>
        <translation>Auf diesem Computer gefundene Adressbücher:</translation>
    </message>
    <message>
        <source>Address book location (a .vcf file or a folder of them):</source>
        <translation>Speicherort des Adressbuchs (eine .vcf-Datei oder ein Ordner mit solchen Dateien):</translation>
    </message>
    <message>
        <source>Address book cannot be read</source>
        <translation>Das Adressbuch kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>AddressBookPreview</name>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Namenszusatz</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <source>Instant messaging</source>
        <translation>Instant Messaging</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>AddressBookPreviewPage</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message numerus="yes">
        <source>%n people with an e-mail address</source>
        <translation>
            <numerusform>%n Person mit E-Mail-Adresse</numerusform>
            <numerusform>%n Personen mit E-Mail-Adresse</numerusform>
        </translation>
    </message>
    <message>
        <source>Fill the document&apos;s fields from these columns:</source>
        <translation>Füllen Sie die Felder des Dokuments aus diesen Spalten:</translation>
    </message>
    <message>
        <source>(not imported)</source>
        <translation>(nicht importiert)</translation>
    </message>
</context>
<context>
    <name>AddressScanner</name>
    <message>
        <source>“%1”: not a regular file or a folder</source>
        <translation>„%1“: weder eine normale Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>Gathering information</source>
        <translation>Informationen werden gesammelt</translation>
    </message>
</context>
<context>
    <name>AttachmentFileDialog</name>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>BXInputStream</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BXOutputStream</name>
    <message>
        <source>Cannot create “%1”</source>
        <translation>„%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder “%1”</source>
        <translation>Im Ordner „%1“ kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write “%1”</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot replace “%1”</source>
        <translation>„%1“ kann nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>BounceCommands</name>
    <message>
        <source>Reads each FILE (one message as .eml, or an mbox of several) and prints one JSON object per message on a line of its own: the file, the kind (bounce, delay, autoreply, complaint or other) and the recipients the message reports as failed, each with its address, class (hard or soft), RFC 3463 status code (empty when the message gave none) and reason (user-unknown, mailbox-full, domain-not-found, blocked, too-large, expired or other). No document is read or changed.</source>
        <translation>Liest jede Datei FILE (eine Nachricht als .eml oder ein mbox mit mehreren) und gibt für jede Nachricht ein JSON-Objekt auf einer eigenen Zeile aus: die Datei, die Art (bounce, delay, autoreply, complaint oder other) und die Empfänger, die die Nachricht als fehlgeschlagen meldet, jeweils mit Adresse, Klasse (hard oder soft), Statuscode nach RFC 3463 (leer, wenn die Nachricht keinen nannte) und Grund (user-unknown, mailbox-full, domain-not-found, blocked, too-large, expired oder other). Es wird kein Dokument gelesen oder geändert.</translation>
    </message>
    <message>
        <source>the message files</source>
        <translation>die Nachrichtendateien</translation>
    </message>
    <message>
        <source>A bounce that names no recipient was not understood: read it yourself. Exit status: 0 every file was read, 2 a file could not be read (the others are still printed).</source>
        <translation>Ein Rückläufer, der keinen Empfänger nennt, wurde nicht verstanden: Lesen Sie ihn selbst. Rückgabewert: 0 jede Datei wurde gelesen, 2 eine Datei konnte nicht gelesen werden (die anderen werden trotzdem ausgegeben).</translation>
    </message>
    <message>
        <source>read returned mail: which recipients failed, hard or soft, and why</source>
        <translation>Rückläufer lesen: welche Empfänger fehlgeschlagen sind, hart oder weich, und warum</translation>
    </message>
    <message>
        <source>letterfall-cli bounces: say classify
</source>
        <translation>letterfall-cli bounces: möglich ist classify
</translation>
    </message>
    <message>
        <source>letterfall-cli bounces: unknown part “%1”; say classify
</source>
        <translation>letterfall-cli bounces: unbekannter Teil „%1“; möglich ist classify
</translation>
    </message>
    <message>
        <source>Run “letterfall-cli bounces --help” for its arguments.
</source>
        <translation>„letterfall-cli bounces --help“ zeigt die Argumente.
</translation>
    </message>
    <message>
        <source>letterfall-cli bounces: %1
</source>
        <translation>letterfall-cli bounces: %1
</translation>
    </message>
</context>
<context>
    <name>BounceRecipient</name>
    <message>
        <source>User unknown</source>
        <translation>Benutzer unbekannt</translation>
    </message>
    <message>
        <source>Mailbox full</source>
        <translation>Postfach voll</translation>
    </message>
    <message>
        <source>Domain not found</source>
        <translation>Domain nicht gefunden</translation>
    </message>
    <message>
        <source>Blocked as spam or by policy</source>
        <translation>Als Spam oder durch Richtlinien blockiert</translation>
    </message>
    <message>
        <source>Message too large</source>
        <translation>Nachricht zu groß</translation>
    </message>
    <message>
        <source>Expired in the queue</source>
        <translation>In der Warteschlange abgelaufen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>BounceReport</name>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>disabled after %1 soft bounces</source>
        <translation>deaktiviert nach %1 weichen Rückläufern</translation>
    </message>
    <message>
        <source>removed after %1 soft bounces</source>
        <translation>entfernt nach %1 weichen Rückläufern</translation>
    </message>
    <message>
        <source>soft bounce %1 of %2</source>
        <translation>weicher Rückläufer %1 von %2</translation>
    </message>
    <message>
        <source>unsubscribed (complaint)</source>
        <translation>abgemeldet (Beschwerde)</translation>
    </message>
    <message>
        <source>in no group</source>
        <translation>in keiner Gruppe</translation>
    </message>
    <message>
        <source>delayed: nothing changed</source>
        <translation>verzögert: nichts geändert</translation>
    </message>
    <message>
        <source>not understood: left in the mailbox</source>
        <translation>nicht verstanden: im Postfach belassen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>The bounce report could not be saved to “%1”: %2</source>
        <translation>Der Rückläuferbericht konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>BounceReportDialog</name>
    <message>
        <source>Bounce Report</source>
        <translation>Rückläuferbericht</translation>
    </message>
    <message>
        <source>The delivery reports the mailbox held. Hard bounces disabled or removed the address and put it on the suppression list; soft bounces are counted until they reach the limit. Reports that could not be read stay in the mailbox: read them yourself.</source>
        <translation>Die Zustellberichte, die das Postfach enthielt. Harte Rückläufer haben die Adresse deaktiviert oder entfernt und auf die Sperrliste gesetzt; weiche Rückläufer werden gezählt, bis sie die Grenze erreichen. Berichte, die nicht gelesen werden konnten, bleiben im Postfach: Lesen Sie sie selbst.</translation>
    </message>
    <message>
        <source>About the bounce report</source>
        <translation>Über den Rückläuferbericht</translation>
    </message>
    <message>
        <source>Delivery reports</source>
        <translation>Zustellberichte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Save as CSV…</source>
        <translation>Als &amp;CSV speichern …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save Bounce Report</source>
        <translation>Rückläuferbericht speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The bounce report was not saved</source>
        <translation>Der Rückläuferbericht wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>BoundedFile</name>
    <message>
        <source>Cannot read “%1”: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>“%1” is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>“%1” is larger than the limit of %2</source>
        <translation>„%1“ ist größer als die Grenze von %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>CertificateSummary</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source> (expired)</source>
        <translation> (abgelaufen)</translation>
    </message>
    <message>
        <source> (not yet valid)</source>
        <translation> (noch nicht gültig)</translation>
    </message>
    <message>
        <source>Issued to: </source>
        <translation>Ausgestellt für: </translation>
    </message>
    <message>
        <source>Issued by: </source>
        <translation>Ausgestellt von: </translation>
    </message>
    <message>
        <source>Valid: </source>
        <translation>Gültig: </translation>
    </message>
    <message>
        <source>SHA-256 fingerprint: </source>
        <translation>SHA-256-Fingerabdruck: </translation>
    </message>
</context>
<context>
    <name>CertificateTrustDialog</name>
    <message>
        <source>Untrusted Certificate</source>
        <translation>Nicht vertrauenswürdiges Zertifikat</translation>
    </message>
    <message>
        <source>The certificate of %1:%2 is not trusted</source>
        <translation>Dem Zertifikat von %1:%2 wird nicht vertraut</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>%1

Trust this certificate only when you know that it belongs to your mail server, for example when your provider or administrator told you its fingerprint. It will be trusted for %2:%3 only, and a different certificate will be refused again.</source>
        <translation>%1

Vertrauen Sie diesem Zertifikat nur, wenn Sie wissen, dass es zu Ihrem Mailserver gehört, etwa weil Ihr Anbieter oder Administrator Ihnen seinen Fingerabdruck genannt hat. Es wird nur für %2:%3 als vertrauenswürdig gespeichert; ein anderes Zertifikat wird wieder abgelehnt.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source> (expired)</source>
        <translation> (abgelaufen)</translation>
    </message>
    <message>
        <source> (not yet valid)</source>
        <translation> (noch nicht gültig)</translation>
    </message>
    <message>
        <source>Issued to:</source>
        <translation>Ausgestellt für:</translation>
    </message>
    <message>
        <source>Issued by:</source>
        <translation>Ausgestellt von:</translation>
    </message>
    <message>
        <source>Valid:</source>
        <translation>Gültig:</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation>SHA-256-Fingerabdruck:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Trust This Certificate</source>
        <translation>Diesem Zertifikat &amp;vertrauen</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Diesem Zertifikat vertrauen</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>letterfall-cli: unknown command “%1”. Run “letterfall-cli --help” for the list.
</source>
        <translation>letterfall-cli: unbekannter Befehl „%1“. „letterfall-cli --help“ zeigt die Liste.
</translation>
    </message>
    <message>
        <source>letterfall-cli: %1 takes no arguments.
</source>
        <translation>letterfall-cli: %1 nimmt keine Argumente an.
</translation>
    </message>
    <message>
        <source>Usage: letterfall-cli COMMAND [ARGUMENTS]

Commands:
</source>
        <translation>Aufruf: letterfall-cli BEFEHL [ARGUMENTE]

Befehle:
</translation>
    </message>
    <message>
        <source>
Run “letterfall-cli COMMAND --help” for a command&apos;s arguments, “letterfall-cli --version” for the version.
</source>
        <translation>
„letterfall-cli BEFEHL --help“ zeigt die Argumente eines Befehls, „letterfall-cli --version“ die Version.
</translation>
    </message>
</context>
<context>
    <name>CliCommandLine</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option “%1”</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>unexpected argument “%1”</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>of %1 or more</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number %2, not “%3”</source>
        <translation>%1 erwartet eine ganze Zahl %2, nicht „%3“</translation>
    </message>
    <message>
        <source>%1 must be %2</source>
        <translation>%1 muss %2 sein</translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2
</source>
        <translation>letterfall-cli %1: %2
</translation>
    </message>
    <message>
        <source>Run “letterfall-cli %1 --help” for its options.
</source>
        <translation>„letterfall-cli %1 --help“ zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Usage: letterfall-cli %1</source>
        <translation>Aufruf: letterfall-cli %1</translation>
    </message>
    <message>
        <source>
Arguments:
</source>
        <translation>
Argumente:
</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Optionen:
</translation>
    </message>
</context>
<context>
    <name>CliDocumentSession</name>
    <message>
        <source>“” is not a Letterfall document: give the document&apos;s file name</source>
        <translation>„“ ist kein Letterfall-Dokument: Geben Sie den Dateinamen des Dokuments an</translation>
    </message>
    <message>
        <source>“%1” is not a Letterfall document but JSON; to make a document of it, run “letterfall-cli create DOC.lfd --from-json %1”</source>
        <translation>„%1“ ist kein Letterfall-Dokument, sondern JSON; ein Dokument daraus erstellt „letterfall-cli create DOC.lfd --from-json %1“</translation>
    </message>
    <message>
        <source>“%1” is not a Letterfall document</source>
        <translation>„%1“ ist kein Letterfall-Dokument</translation>
    </message>
    <message>
        <source>“%1” does not exist; “letterfall-cli create %1 --from-json FILE” makes a document</source>
        <translation>„%1“ existiert nicht; „letterfall-cli create %1 --from-json FILE“ legt ein Dokument an</translation>
    </message>
    <message>
        <source>%1 (the document is left unchanged)</source>
        <translation>%1 (das Dokument bleibt unverändert)</translation>
    </message>
    <message>
        <source>warning: %1
</source>
        <translation>Warnung: %1
</translation>
    </message>
    <message>
        <source>“%1” does not exist</source>
        <translation>„%1“ existiert nicht</translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2
</source>
        <translation>letterfall-cli %1: %2
</translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli %1: recovered %2 status(es) of %n recipient(s) of an interrupted run from “%3”
</source>
        <translation>
            <numerusform>letterfall-cli %1: %2 Status von %n Empfänger eines unterbrochenen Versands aus „%3“ wiederhergestellt
</numerusform>
            <numerusform>letterfall-cli %1: %2 Status von %n Empfängern eines unterbrochenen Versands aus „%3“ wiederhergestellt
</numerusform>
        </translation>
    </message>
    <message>
        <source>letterfall-cli %1: %2 journal line(s) matched no recipient and were not applied
</source>
        <translation>letterfall-cli %1: %2 Journalzeile(n) passten zu keinem Empfänger und wurden nicht angewendet
</translation>
    </message>
    <message>
        <source>letterfall-cli %1: the journal was kept as “%2”; check the statuses of the recipients it names
</source>
        <translation>letterfall-cli %1: das Journal wurde als „%2“ aufbewahrt; prüfen Sie den Status der Empfänger, die es nennt
</translation>
    </message>
    <message>
        <source>the statuses of an interrupted run could not be recovered: %1; nothing was changed</source>
        <translation>die Status eines unterbrochenen Versands konnten nicht wiederhergestellt werden: %1; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>letterfall-cli %1: removed the empty status journal “%2” of an interrupted run: it held no status
</source>
        <translation>letterfall-cli %1: das leere Statusjournal „%2“ eines unterbrochenen Versands wurde entfernt: Es enthielt keinen Status
</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>the Letterfall document (.lfd)</source>
        <translation>das Letterfall-Dokument (.lfd)</translation>
    </message>
    <message>
        <source>the former name of the option that creates groups</source>
        <translation>der frühere Name der Option, die Gruppen anlegt</translation>
    </message>
    <message>
        <source>pause P seconds (s), minutes (m) or hours (h) after every C messages, with the connection closed; &quot;off&quot; (or a count or pause of 0) switches throttling off (%1)</source>
        <translation>nach jeweils C Nachrichten P Sekunden (s), Minuten (m) oder Stunden (h) pausieren, bei geschlossener Verbindung; &quot;off&quot; (oder eine Anzahl oder Pause von 0) schaltet die Pausen ab (%1)</translation>
    </message>
    <message>
        <source>the sender address of the groups this command creates</source>
        <translation>die Absenderadresse der Gruppen, die dieser Befehl anlegt</translation>
    </message>
    <message>
        <source>the sender name of the groups this command creates</source>
        <translation>der Absendername der Gruppen, die dieser Befehl anlegt</translation>
    </message>
    <message>
        <source>what names a group the document lacks goes to --group (the default)</source>
        <translation>was eine Gruppe nennt, die das Dokument nicht hat, kommt in --group (Standard)</translation>
    </message>
    <message>
        <source>import (the default), subscribe, unsubscribe (disable) or remove the recipients</source>
        <translation>die Empfänger importieren (Standard), anmelden, abmelden (deaktivieren) oder entfernen</translation>
    </message>
    <message>
        <source>add addresses on the document&apos;s suppression list too (they unsubscribed, were removed by request or bounced; without this they are skipped and counted)</source>
        <translation>auch Adressen von der Sperrliste des Dokuments hinzufügen (sie haben sich abgemeldet, wurden auf Wunsch entfernt oder waren unzustellbar; ohne diese Option werden sie übersprungen und gezählt)</translation>
    </message>
    <message>
        <source>the server&apos;s host name or address</source>
        <translation>Name oder Adresse des Servers</translation>
    </message>
    <message>
        <source>the server&apos;s port</source>
        <translation>Port des Servers</translation>
    </message>
    <message>
        <source>the user name to log in with</source>
        <translation>der Benutzername für die Anmeldung</translation>
    </message>
    <message>
        <source>trust exactly the server certificate with this SHA-256 fingerprint (as a failed connection shows it) for this host and port; &quot;-&quot; goes back to the system&apos;s trust store</source>
        <translation>genau dem Serverzertifikat mit diesem SHA-256-Fingerabdruck (wie ihn eine fehlgeschlagene Verbindung zeigt) für diesen Server und Port vertrauen; &quot;-&quot; kehrt zum Zertifikatsspeicher des Systems zurück</translation>
    </message>
</context>
<context>
    <name>CliSendListener</name>
    <message>
        <source>Select sending operation: some recipients were sent already.
[c]ontinue sending, start [a]new, or cancel [x]? </source>
        <translation>Versandart wählen: Einige Empfänger haben die Nachricht schon erhalten.
[c] fortsetzen, [a] neu beginnen oder [x] abbrechen? </translation>
    </message>
    <message>
        <source>Message %1 of %2  %3 msg/s  about %4 left</source>
        <translation>Nachricht %1 von %2  %3 Nachr./s  noch etwa %4</translation>
    </message>
    <message>
        <source>letterfall-cli send: %1
</source>
        <translation>letterfall-cli send: %1
</translation>
    </message>
    <message>
        <source>Select sending operation: every recipient was sent already.
start [a]new (send to all again), or cancel [x]? </source>
        <translation>Versandart wählen: Jeder Empfänger hat die Nachricht schon erhalten.
[a] neu beginnen (erneut an alle senden) oder [x] abbrechen? </translation>
    </message>
</context>
<context>
    <name>CliWording</name>
    <message>
        <source>not set yet: run “letterfall-cli settings smtp --host HOST …”</source>
        <translation>noch nicht eingerichtet: „letterfall-cli settings smtp --host HOST …“ ausführen</translation>
    </message>
    <message>
        <source>unencrypted</source>
        <translation>unverschlüsselt</translation>
    </message>
    <message>
        <source>%1 login</source>
        <translation>Anmeldung mit %1</translation>
    </message>
    <message>
        <source>%1 login as %2</source>
        <translation>Anmeldung mit %1 als %2</translation>
    </message>
    <message>
        <source>a new connection for every message</source>
        <translation>eine neue Verbindung für jede Nachricht</translation>
    </message>
    <message>
        <source>not set yet: run “letterfall-cli settings pop3 --host HOST --user USER --password-stdin”</source>
        <translation>noch nicht eingerichtet: „letterfall-cli settings pop3 --host HOST --user USER --password-stdin“ ausführen</translation>
    </message>
    <message>
        <source>user %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>handled requests are deleted</source>
        <translation>bearbeitete Anfragen werden gelöscht</translation>
    </message>
    <message>
        <source>Nothing new: %1 held nothing that is not in the document already.</source>
        <translation>Nichts Neues: %1 enthielt nichts, was nicht schon im Dokument steht.</translation>
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Recipient name</source>
        <translation>Empfängername</translation>
    </message>
    <message>
        <source>(Ignore field)</source>
        <translation>(Feld ignorieren)</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>CommandActions</name>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import/Subscribe/Unsubscribe/Bounce Back Management</source>
        <translation>Importieren, An- und Abmeldungen, Rückläufer verwalten</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Daten exportieren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Start Sending</source>
        <translation>Versand &amp;starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start Sending</source>
        <translation>Versand starten</translation>
    </message>
    <message>
        <source>&amp;Reset Attributes</source>
        <translation>Status &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Attributes</source>
        <translation>Status zurücksetzen</translation>
    </message>
    <message>
        <source>SMTP &amp;Settings...</source>
        <translation>SMTP-&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>SMTP Settings</source>
        <translation>SMTP-Einstellungen</translation>
    </message>
    <message>
        <source>Letterfall &amp;Help</source>
        <translation>Letterfall-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Get Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Revert to Saved</source>
        <translation>&amp;Gespeicherte Fassung wiederherstellen</translation>
    </message>
    <message>
        <source>Open Last Document at Start</source>
        <translation>Letztes Dokument beim Start öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen …</translation>
    </message>
    <message>
        <source>&amp;POP3 Settings...</source>
        <translation>&amp;POP3-Einstellungen …</translation>
    </message>
    <message>
        <source>&amp;About Letterfall</source>
        <translation>Ü&amp;ber Letterfall</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Einträge</translation>
    </message>
    <message>
        <source>&amp;Sending</source>
        <translation>&amp;Versand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Letterfall Toolbar</source>
        <translation>Letterfall-Werkzeugleiste</translation>
    </message>
    <message>
        <source>Send a &amp;Test Message...</source>
        <translation>&amp;Testnachricht senden …</translation>
    </message>
    <message>
        <source>Suppression &amp;List...</source>
        <translation>Sperr&amp;liste …</translation>
    </message>
</context>
<context>
    <name>ConnectionProbe</name>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbindung mit %1 wird hergestellt …</translation>
    </message>
    <message>
        <source>Negotiating encryption ...</source>
        <translation>Verschlüsselung wird ausgehandelt …</translation>
    </message>
    <message>
        <source>Saying goodbye ...</source>
        <translation>Verabschiedung …</translation>
    </message>
    <message>
        <source>The test failed: %1</source>
        <translation>Der Test ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation>Der Test wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DataProvider</name>
    <message>
        <source>The document has not been saved yet: choose a file name with Save As.</source>
        <translation>Das Dokument wurde noch nicht gespeichert: Wählen Sie mit „Speichern unter“ einen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>DelimitedTextParser</name>
    <message>
        <source>Characters the recipient fields cannot hold are left out (%1 in all); change them in the file first to keep them:</source>
        <translation>Zeichen, die die Empfängerfelder nicht aufnehmen können, werden ausgelassen (insgesamt %1); ändern Sie sie zuerst in der Datei, um sie zu behalten:</translation>
    </message>
    <message>
        <source>Row %1 loses: %2</source>
        <translation>Zeile %1 verliert: %2</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>“%1” is damaged at byte %2: the records after that point could not be read and are missing.</source>
        <translation>„%1“ ist ab Byte %2 beschädigt: Die Einträge danach konnten nicht gelesen werden und fehlen.</translation>
    </message>
    <message>
        <source>“%1” holds %2 block(s) of a kind this version does not know (from a later version, or damaged): they are kept and written back unchanged when the document is saved.</source>
        <translation>„%1“ enthält %2 Block/Blöcke einer Art, die diese Version nicht kennt (aus einer neueren Version oder beschädigt): Sie bleiben erhalten und werden beim Speichern unverändert zurückgeschrieben.</translation>
    </message>
</context>
<context>
    <name>DocumentFileDialog</name>
    <message>
        <source>Letterfall documents (*.lfd)</source>
        <translation>Letterfall-Dokumente (*.lfd)</translation>
    </message>
</context>
<context>
    <name>DocumentIoCommands</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>plain text</source>
        <translation>reiner Text</translation>
    </message>
    <message>
        <source>rich text</source>
        <translation>formatierter Text</translation>
    </message>
    <message>
        <source>HTML project</source>
        <translation>HTML-Projekt</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>built-in group field</source>
        <translation>eingebautes Gruppenfeld</translation>
    </message>
    <message>
        <source>built-in recipient field</source>
        <translation>eingebautes Empfängerfeld</translation>
    </message>
    <message>
        <source>Shows the groups of DOC with their recipient counts (all, enabled, sent, failed), its letters (type, subject, enabled) and its field definitions.</source>
        <translation>Zeigt die Gruppen von DOC mit der Zahl ihrer Empfänger (alle, aktive, gesendete, fehlgeschlagene), seine Nachrichten (Typ, Betreff, aktiv) und seine Felddefinitionen.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the file is damaged (what could be read is shown), 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg, 1 die Datei ist beschädigt (das Lesbare wird gezeigt), 2 Fehler.</translation>
    </message>
    <message>
        <source>Prints the whole document as JSON on standard output (schema in docs/cli.md).</source>
        <translation>Gibt das ganze Dokument als JSON auf der Standardausgabe aus (Schema in docs/cli.md).</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the file is damaged (what could be read is printed), 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg, 1 die Datei ist beschädigt (das Lesbare wird ausgegeben), 2 Fehler.</translation>
    </message>
    <message>
        <source>the JSON to write, in the schema that “dump” prints; - reads it from standard input</source>
        <translation>das zu schreibende JSON im Schema, das „dump“ ausgibt; - liest es von der Standardeingabe</translation>
    </message>
    <message>
        <source>Writes DOC from JSON in the schema that “dump” prints. Unknown keys are ignored; missing built-in field definitions are added. An existing DOC is replaced only once the new one is complete.</source>
        <translation>Schreibt DOC aus JSON im Schema, das „dump“ ausgibt. Unbekannte Schlüssel werden ignoriert; fehlende eingebaute Felddefinitionen werden ergänzt. Ein vorhandenes DOC wird erst ersetzt, wenn das neue vollständig ist.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg, 2 Fehler.</translation>
    </message>
    <message>
        <source>Document: %1
</source>
        <translation>Dokument: %1
</translation>
    </message>
    <message>
        <source>Groups: %1
</source>
        <translation>Gruppen: %1
</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation> (inaktiv)</translation>
    </message>
    <message>
        <source>    recipients: %1 (enabled %2, sent %3, failed %4)
</source>
        <translation>    Empfänger: %1 (aktiv %2, gesendet %3, fehlgeschlagen %4)
</translation>
    </message>
    <message>
        <source>Letters: %1
</source>
        <translation>Nachrichten: %1
</translation>
    </message>
    <message>
        <source>Fields: %1
</source>
        <translation>Felder: %1
</translation>
    </message>
    <message>
        <source>, default </source>
        <translation>, Vorgabe </translation>
    </message>
    <message>
        <source>Suppressed addresses: %1 (“letterfall-cli suppressed” lists them)
</source>
        <translation>Gesperrte Adressen: %1 („letterfall-cli suppressed“ listet sie auf)
</translation>
    </message>
    <message>
        <source>--from-json FILE|- is required</source>
        <translation>--from-json FILE|- ist erforderlich</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>letterfall-cli create: %1 is not a document in JSON: %2
</source>
        <translation>letterfall-cli create: %1 ist kein Dokument in JSON: %2
</translation>
    </message>
    <message>
        <source>letterfall-cli create: %1: %2
</source>
        <translation>letterfall-cli create: %1: %2
</translation>
    </message>
    <message>
        <source>letterfall-cli create: %1
</source>
        <translation>letterfall-cli create: %1
</translation>
    </message>
    <message>
        <source>Show a document&apos;s groups, letters and fields</source>
        <translation>Gruppen, Nachrichten und Felder eines Dokuments anzeigen</translation>
    </message>
    <message>
        <source>Print a document as JSON</source>
        <translation>Ein Dokument als JSON ausgeben</translation>
    </message>
    <message>
        <source>Write a document from JSON</source>
        <translation>Ein Dokument aus JSON schreiben</translation>
    </message>
    <message numerus="yes">
        <source>Interrupted run: %n status(es) from its journal “%1” are counted below but not yet saved in the document; the next send or reset saves them
</source>
        <translation>
            <numerusform>Unterbrochener Versand: %n Status aus seinem Journal „%1“ ist unten mitgezählt, aber noch nicht im Dokument gespeichert; der nächste Versand oder das nächste Zurücksetzen speichert ihn
</numerusform>
            <numerusform>Unterbrochener Versand: %n Status aus seinem Journal „%1“ sind unten mitgezählt, aber noch nicht im Dokument gespeichert; der nächste Versand oder das nächste Zurücksetzen speichert sie
</numerusform>
        </translation>
    </message>
    <message>
        <source>Interrupted run: its journal “%1” could not be read (%2); the counts below are from before that run
</source>
        <translation>Unterbrochener Versand: Sein Journal „%1“ konnte nicht gelesen werden (%2); die Zahlen unten stammen von vor diesem Versand
</translation>
    </message>
</context>
<context>
    <name>DocumentJson</name>
    <message>
        <source>%1: “%2” must be a string or null</source>
        <translation>%1: „%2“ muss eine Zeichenkette oder null sein</translation>
    </message>
    <message>
        <source>%1: “%2” must be true or false</source>
        <translation>%1: „%2“ muss true oder false sein</translation>
    </message>
    <message>
        <source>%1: “%2” must be one of %3</source>
        <translation>%1: „%2“ muss einer der Werte %3 sein</translation>
    </message>
    <message>
        <source>%1: “%2” must be an array</source>
        <translation>%1: „%2“ muss ein Array sein</translation>
    </message>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1: “%2” is missing: every recipient needs an e-mail address</source>
        <translation>%1: „%2“ fehlt: Jeder Empfänger braucht eine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>%1: “%2” %3: “%4”</source>
        <translation>%1: „%2“ %3: „%4“</translation>
    </message>
    <message>
        <source>%1: the value of field “%2” must be a string</source>
        <translation>%1: Der Wert des Felds „%2“ muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <source>%1: “fields” must be an object or null</source>
        <translation>%1: „fields“ muss ein Objekt oder null sein</translation>
    </message>
    <message>
        <source>%1: “status” must be &quot;U&quot;, &quot;S&quot; or &quot;F&quot;</source>
        <translation>%1: „status“ muss &quot;U&quot;, &quot;S&quot; oder &quot;F&quot; sein</translation>
    </message>
    <message>
        <source>a raw control character (U+%1) inside a string at offset %2; write it as \u%1</source>
        <translation>ein unmaskiertes Steuerzeichen (U+%1) in einer Zeichenkette an Position %2; schreiben Sie es als \u%1</translation>
    </message>
    <message>
        <source>a control character (U+%1) at offset %2</source>
        <translation>ein Steuerzeichen (U+%1) an Position %2</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>the top level must be an object</source>
        <translation>die oberste Ebene muss ein Objekt sein</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>das Dokument</translation>
    </message>
    <message>
        <source>%1: “name” “%2” is the name of groups[%3] already: group names must be unique</source>
        <translation>%1: „name“ „%2“ ist bereits der Name von groups[%3]: Gruppennamen müssen eindeutig sein</translation>
    </message>
    <message>
        <source>%1: “body” is not valid base64</source>
        <translation>%1: „body“ ist kein gültiges Base64</translation>
    </message>
    <message>
        <source>%1: give “body” or “content”, not both</source>
        <translation>%1: Geben Sie „body“ oder „content“ an, nicht beides</translation>
    </message>
    <message>
        <source>%1: “content” must be an object</source>
        <translation>%1: „content“ muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1: “address” is missing</source>
        <translation>%1: „address“ fehlt</translation>
    </message>
    <message>
        <source>%1: “date” must be an ISO 8601 date and time (2026-12-13T23:01:34Z): “%2”</source>
        <translation>%1: „date“ muss Datum und Uhrzeit nach ISO 8601 sein (2026-12-13T23:01:34Z): „%2“</translation>
    </message>
    <message>
        <source>%1.personalAttachments[%2] must be a path pattern: a string that is not empty and holds no line break or NUL</source>
        <translation>%1.personalAttachments[%2] muss ein Pfadmuster sein: eine nicht leere Zeichenkette ohne Zeilenumbruch und NUL</translation>
    </message>
    <message>
        <source>%1: “personalAttachments” are kept in the body: give “body” or “content”</source>
        <translation>%1: „personalAttachments“ werden im Text gespeichert: Geben Sie „body“ oder „content“ an</translation>
    </message>
    <message>
        <source>%1: the “body” is not a letter body that can keep “personalAttachments”</source>
        <translation>%1: „body“ ist kein Nachrichtentext, der „personalAttachments“ aufnehmen kann</translation>
    </message>
    <message>
        <source>%1: “name” “%2” %3 (a group name takes letters, digits, spaces, “-” and “_”)</source>
        <translation>%1: „name“ „%2“ %3 (ein Gruppenname besteht aus Buchstaben, Ziffern, Leerzeichen, „-“ und „_“)</translation>
    </message>
    <message>
        <source>%1: “reason” must be unsubscribed, removed, bounced or added</source>
        <translation>%1: „reason“ muss unsubscribed, removed, bounced oder added sein</translation>
    </message>
</context>
<context>
    <name>DocumentRecovery</name>
    <message>
        <source>the status journal “%1” could not be kept as “%2”; it stays where it is</source>
        <translation>das Statusjournal „%1“ konnte nicht als „%2“ aufbewahrt werden; es bleibt, wo es ist</translation>
    </message>
    <message numerus="yes">
        <source>The statuses of %n recipient(s) were recovered from a run that was interrupted (its last status was written %1).</source>
        <translation>
            <numerusform>Der Status von %n Empfänger wurde aus einem unterbrochenen Versand wiederhergestellt (sein letzter Status wurde am %1 geschrieben).</numerusform>
            <numerusform>Die Status von %n Empfängern wurden aus einem unterbrochenen Versand wiederhergestellt (sein letzter Status wurde am %1 geschrieben).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) of its status journal matched no recipient of the document and were not applied.</source>
        <translation>
            <numerusform>%n Zeile seines Statusjournals passte zu keinem Empfänger des Dokuments und wurde nicht angewendet.</numerusform>
            <numerusform>%n Zeilen seines Statusjournals passten zu keinem Empfänger des Dokuments und wurden nicht angewendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>The statuses could not be recovered: %1.</source>
        <translation>Die Status konnten nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>The journal was kept as “%1”: check the statuses of the recipients it names before you continue sending.</source>
        <translation>Das Journal wurde als „%1“ aufbewahrt: Prüfen Sie den Status der Empfänger, die es nennt, bevor Sie den Versand fortsetzen.</translation>
    </message>
    <message>
        <source>The journal was kept beside the document; make sure the document can be saved and open it again.</source>
        <translation>Das Journal wurde neben dem Dokument aufbewahrt; stellen Sie sicher, dass das Dokument gespeichert werden kann, und öffnen Sie es erneut.</translation>
    </message>
    <message>
        <source>An empty status journal of an interrupted run (written %1) was removed: it held no status.</source>
        <translation>Ein leeres Statusjournal eines unterbrochenen Versands (geschrieben am %1) wurde entfernt: Es enthielt keinen Status.</translation>
    </message>
</context>
<context>
    <name>EmailFormatter</name>
    <message>
        <source>contains an invalid email address</source>
        <translation>enthält eine ungültige E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>the group whose recipients are written</source>
        <translation>die Gruppe, deren Empfänger geschrieben werden</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>durch Kommas getrennte Werte</translation>
    </message>
    <message>
        <source>tab-separated values</source>
        <translation>durch Tabulatoren getrennte Werte</translation>
    </message>
    <message>
        <source>standard CSV (RFC 4180) in UTF-8 for spreadsheet programs: values quoted only where needed, quotes doubled, CR LF line ends</source>
        <translation>Standard-CSV (RFC 4180) in UTF-8 für Tabellenkalkulationen: Werte nur bei Bedarf in Anführungszeichen, Anführungszeichen verdoppelt, Zeilenende CR LF</translation>
    </message>
    <message>
        <source>with --rfc4180: start the file with the UTF-8 byte-order mark</source>
        <translation>mit --rfc4180: die Datei mit der UTF-8-Byte-Order-Mark beginnen</translation>
    </message>
    <message>
        <source>write the enabled recipients</source>
        <translation>die aktiven Empfänger schreiben</translation>
    </message>
    <message>
        <source>write the disabled recipients</source>
        <translation>die inaktiven Empfänger schreiben</translation>
    </message>
    <message>
        <source>the text file to write</source>
        <translation>die zu schreibende Textdatei</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the document is damaged, 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg, 1 das Dokument ist beschädigt, 2 Fehler.</translation>
    </message>
    <message>
        <source>--group NAME is required</source>
        <translation>--group NAME ist erforderlich</translation>
    </message>
    <message>
        <source>give exactly one of --csv, --tab and --rfc4180</source>
        <translation>geben Sie genau eine der Optionen --csv, --tab und --rfc4180 an</translation>
    </message>
    <message>
        <source>--bom goes with --rfc4180 only</source>
        <translation>--bom geht nur zusammen mit --rfc4180</translation>
    </message>
    <message>
        <source>the document has no group named “%1”</source>
        <translation>das Dokument hat keine Gruppe namens „%1“</translation>
    </message>
    <message>
        <source>Lists the encodings for “import --encoding”, one a line: the display name and the standard name, separated by a tab. --encoding takes either, or any alias of the standard name, in any case.</source>
        <translation>Listet die Zeichenkodierungen für „import --encoding“ auf, je eine Zeile: der Anzeigename und der Standardname, getrennt durch einen Tabulator. --encoding nimmt beide an, auch jeden Alias des Standardnamens, in beliebiger Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>Export a group&apos;s recipients to CSV or TAB text, or standard CSV</source>
        <translation>Die Empfänger einer Gruppe als CSV- oder TAB-Text oder als Standard-CSV exportieren</translation>
    </message>
    <message>
        <source>List the text encodings import can read</source>
        <translation>Die Zeichenkodierungen auflisten, die der Import lesen kann</translation>
    </message>
    <message>
        <source>start with a header row naming the columns</source>
        <translation>mit einer Kopfzeile beginnen, die die Spalten benennt</translation>
    </message>
    <message>
        <source>Writes the recipients of group NAME to OUT in UTF-16 (big-endian, with byte-order mark), or in UTF-8 with --rfc4180: address, name and the custom field values, one line each (--header: after a line naming the columns). CSV doubles quotes inside values; TAB writes a tab or line break inside a value as a space and says how many values it changed. --enabled and --disabled choose which recipients go out (both when neither is given). OUT is replaced only once complete.</source>
        <translation>Schreibt die Empfänger der Gruppe NAME nach OUT in UTF-16 (Big-Endian, mit Byte-Order-Mark) oder mit --rfc4180 in UTF-8: Adresse, Name und die Werte der benutzerdefinierten Felder, je eine Zeile (mit --header: nach einer Zeile, die die Spalten benennt). CSV verdoppelt Anführungszeichen in Werten; TAB schreibt einen Tabulator oder Zeilenumbruch in einem Wert als Leerzeichen und meldet, wie viele Werte es geändert hat. --enabled und --disabled wählen, welche Empfänger geschrieben werden (beide, wenn keine der beiden Optionen angegeben ist). OUT wird erst ersetzt, wenn die neue Datei vollständig ist.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export data to text file from the group &quot;%1&quot;</source>
        <translation>Daten der Gruppe „%1“ in eine Textdatei exportieren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>TAB: tab-separated values (UTF-16)</source>
        <translation>TAB: durch Tabulatoren getrennte Werte (UTF-16)</translation>
    </message>
    <message>
        <source>CSV: every value in double quotes (UTF-16)</source>
        <translation>CSV: jeder Wert in doppelten Anführungszeichen (UTF-16)</translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180) in UTF-8, for spreadsheet programs</source>
        <translation>CSV-Standard (RFC 4180) in UTF-8, für Tabellenkalkulationen</translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180) in UTF-8</source>
        <translation>CSV-Standard (RFC 4180) in UTF-8</translation>
    </message>
    <message>
        <source>Start with a byte-order mark (some spreadsheet programs need it)</source>
        <translation>Mit Byte-Order-Mark beginnen (manche Tabellenkalkulationen brauchen sie)</translation>
    </message>
    <message>
        <source>Start with a byte-order mark</source>
        <translation>Mit Byte-Order-Mark beginnen</translation>
    </message>
    <message>
        <source>Enabled recipients</source>
        <translation>Aktive Empfänger</translation>
    </message>
    <message>
        <source>Disabled recipients</source>
        <translation>Inaktive Empfänger</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportieren:</translation>
    </message>
    <message>
        <source>Preparing to export</source>
        <translation>Export wird vorbereitet</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Start with a header row naming the columns</source>
        <translation>Mit einer Kopfzeile beginnen, die die Spalten benennt</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Exporting</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source> to [%1]</source>
        <translation> nach [%1]</translation>
    </message>
</context>
<context>
    <name>FieldEditorController</name>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>From address</source>
        <translation>Absenderadresse</translation>
    </message>
    <message>
        <source>From name</source>
        <translation>Absendername</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add a new group of recipients to the list</source>
        <translation>Eine neue Empfängergruppe zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Edit an existing selected group of recipients</source>
        <translation>Die ausgewählte Empfängergruppe bearbeiten</translation>
    </message>
    <message>
        <source>Default values are taken from the default values of Fields</source>
        <translation>Vorgabewerte stammen aus den Vorgabewerten der Felder</translation>
    </message>
    <message>
        <source>Recipient address</source>
        <translation>Empfängeradresse</translation>
    </message>
    <message>
        <source>Recipient name</source>
        <translation>Empfängername</translation>
    </message>
    <message>
        <source>Add a new recipient to the list</source>
        <translation>Einen neuen Empfänger zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Edit an existing recipient in the list</source>
        <translation>Einen Empfänger der Liste bearbeiten</translation>
    </message>
    <message>
        <source>You can add more data fields using Fields</source>
        <translation>Weitere Datenfelder legen Sie unter „Felder“ an</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Makroname</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Vorgabewert</translation>
    </message>
    <message>
        <source>Add a new recipient field to the list of fields</source>
        <translation>Ein neues Empfängerfeld zur Feldliste hinzufügen</translation>
    </message>
    <message>
        <source>Edit an existing selected recipient field</source>
        <translation>Das ausgewählte Empfängerfeld bearbeiten</translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben!</translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation>Dieses Feld %1!</translation>
    </message>
    <message>
        <source>The value you entered already exists in the database!</source>
        <translation>Der eingegebene Wert ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Error in &quot;%1&quot;</source>
        <translation>Fehler in „%1“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>This address is on the suppression list (%1). Add it anyway?</source>
        <translation>Diese Adresse steht auf der Sperrliste (%1). Trotzdem hinzufügen?</translation>
    </message>
    <message>
        <source>This address is on the suppression list (%1). Use it anyway?</source>
        <translation>Diese Adresse steht auf der Sperrliste (%1). Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>Add a suppressed address?</source>
        <translation>Eine gesperrte Adresse hinzufügen?</translation>
    </message>
    <message>
        <source>Use a suppressed address?</source>
        <translation>Eine gesperrte Adresse verwenden?</translation>
    </message>
    <message>
        <source>Add Anyway</source>
        <translation>Trotzdem hinzufügen</translation>
    </message>
    <message>
        <source>Use Anyway</source>
        <translation>Trotzdem verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FieldList</name>
    <message>
        <source>Search text in the list of fields</source>
        <translation>Text in der Feldliste suchen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Default value</source>
        <translation>Vorgabewert</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>The document could not be opened</source>
        <translation>Das Dokument konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The document is damaged</source>
        <translation>Das Dokument ist beschädigt</translation>
    </message>
    <message>
        <source>Only part of the document could be read: records may be missing.

%1</source>
        <translation>Das Dokument konnte nur teilweise gelesen werden: Einträge können fehlen.

%1</translation>
    </message>
    <message>
        <source>The document holds records this version does not know</source>
        <translation>Das Dokument enthält Einträge, die diese Version nicht kennt</translation>
    </message>
    <message>
        <source>File was modified</source>
        <translation>Die Datei wurde geändert</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes?</source>
        <translation>Möchten Sie die Änderungen wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The document could not be saved</source>
        <translation>Das Dokument konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>(Untitled)</source>
        <translation>(Unbenannt)</translation>
    </message>
    <message>
        <source>The statuses of an interrupted run were recovered</source>
        <translation>Die Status eines unterbrochenen Versands wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>The statuses of an interrupted run could not be recovered</source>
        <translation>Die Status eines unterbrochenen Versands konnten nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>FileSecretStore</name>
    <message>
        <source>the file %1 (readable only by you)</source>
        <translation>der Datei %1 (nur für Sie lesbar)</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search text not found</source>
        <translation>Suchtext nicht gefunden</translation>
    </message>
    <message>
        <source>Text you are searching is not found in the list</source>
        <translation>Der gesuchte Text kommt in der Liste nicht vor</translation>
    </message>
</context>
<context>
    <name>FormatCommands</name>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift …</translation>
    </message>
    <message>
        <source>&amp;Colours...</source>
        <translation>&amp;Farben …</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>F&amp;ett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Strike-through</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Linksbündig</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>Increase &amp;Indent</source>
        <translation>Einzug &amp;vergrößern</translation>
    </message>
    <message>
        <source>&amp;Decrease Indent</source>
        <translation>Einzug verklei&amp;nern</translation>
    </message>
    <message>
        <source>Li&amp;st</source>
        <translation>&amp;Aufzählung</translation>
    </message>
    <message>
        <source>No List</source>
        <translation>Keine Aufzählung</translation>
    </message>
    <message>
        <source>• Bullets</source>
        <translation>• Punkte</translation>
    </message>
    <message>
        <source>◦ Circles</source>
        <translation>◦ Kreise</translation>
    </message>
    <message>
        <source>▪ Squares</source>
        <translation>▪ Quadrate</translation>
    </message>
    <message>
        <source>1. 2. 3. Numbers</source>
        <translation>1. 2. 3. Zahlen</translation>
    </message>
    <message>
        <source>a. b. c. Letters</source>
        <translation>a. b. c. Buchstaben</translation>
    </message>
    <message>
        <source>A. B. C. Capital Letters</source>
        <translation>A. B. C. Großbuchstaben</translation>
    </message>
    <message>
        <source>i. ii. iii. Roman Numerals</source>
        <translation>i. ii. iii. Römische Zahlen</translation>
    </message>
    <message>
        <source>S&amp;pacing</source>
        <translation>Abst&amp;ände</translation>
    </message>
    <message>
        <source>Single Line Spacing</source>
        <translation>Einfacher Zeilenabstand</translation>
    </message>
    <message>
        <source>1.5 Line Spacing</source>
        <translation>1,5-facher Zeilenabstand</translation>
    </message>
    <message>
        <source>Double Line Spacing</source>
        <translation>Doppelter Zeilenabstand</translation>
    </message>
    <message>
        <source>No Space Between Paragraphs</source>
        <translation>Kein Abstand zwischen Absätzen</translation>
    </message>
    <message>
        <source>Small Space Between Paragraphs</source>
        <translation>Kleiner Abstand zwischen Absätzen</translation>
    </message>
    <message>
        <source>Large Space Between Paragraphs</source>
        <translation>Großer Abstand zwischen Absätzen</translation>
    </message>
    <message>
        <source>&amp;Link...</source>
        <translation>L&amp;ink …</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>&amp;Tabelle …</translation>
    </message>
    <message>
        <source>Show &amp;Ruler</source>
        <translation>Lineal anzei&amp;gen</translation>
    </message>
    <message>
        <source>Check Spelling While &amp;Typing</source>
        <translation>Rechtschreibung während der Eingabe &amp;prüfen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>GroupList</name>
    <message>
        <source>Search text in the list of groups</source>
        <translation>Text in der Gruppenliste suchen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>GroupOptionsPage</name>
    <message>
        <source>Put all in one group</source>
        <translation>Alle in eine Gruppe</translation>
    </message>
    <message>
        <source>Create recipient groups</source>
        <translation>Empfängergruppen anlegen</translation>
    </message>
    <message>
        <source>About putting all in one group</source>
        <translation>Über „Alle in eine Gruppe“</translation>
    </message>
    <message>
        <source>About creating groups</source>
        <translation>Über das Anlegen von Gruppen</translation>
    </message>
    <message>
        <source>From Address</source>
        <translation>Absenderadresse</translation>
    </message>
    <message>
        <source>From Name</source>
        <translation>Absendername</translation>
    </message>
    <message>
        <source>From Address:</source>
        <translation>Absenderadresse:</translation>
    </message>
    <message>
        <source>From Name:</source>
        <translation>Absendername:</translation>
    </message>
    <message>
        <source>Put recipients that do not belong to existent groups in the currently selected group</source>
        <translation>Empfänger, die zu keiner vorhandenen Gruppe gehören, in die ausgewählte Gruppe aufnehmen</translation>
    </message>
    <message>
        <source>Create new recipient groups for recipients that do not belong to existent groups</source>
        <translation>Für Empfänger, die zu keiner vorhandenen Gruppe gehören, neue Empfängergruppen anlegen</translation>
    </message>
    <message>
        <source>%1 %2

%3</source>
        <translation>%1 %2

%3</translation>
    </message>
    <message>
        <source>If you use this option, all subscribers specifying groups (in the subscribe requests) that do not exist in the database will be put in</source>
        <translation>Mit dieser Option kommen alle Abonnenten, deren Anmeldeanfragen Gruppen nennen, die es in der Datenbank nicht gibt, in</translation>
    </message>
    <message>
        <source>the currently selected recipient group (the one you selected before). This recipient group is shown on top of this window at the moment.</source>
        <translation>die zuvor ausgewählte Empfängergruppe. Diese Empfängergruppe wird gerade oben in diesem Fenster angezeigt.</translation>
    </message>
    <message>
        <source>Use the second option below if you need to create new recipient groups automatically (the ones that do not yet exist in the database).</source>
        <translation>Nutzen Sie die zweite Option unten, wenn neue Empfängergruppen (die es in der Datenbank noch nicht gibt) automatisch angelegt werden sollen.</translation>
    </message>
    <message>
        <source>%1 %2 %3

%4 %5</source>
        <translation>%1 %2 %3

%4 %5</translation>
    </message>
    <message>
        <source>Use this option if you want to automatically create new recipient groups for recipients that use non-existent (in the database) group names</source>
        <translation>Nutzen Sie diese Option, wenn automatisch neue Empfängergruppen für Empfänger angelegt werden sollen, die Gruppennamen verwenden, welche es in der Datenbank nicht gibt</translation>
    </message>
    <message>
        <source>in the subscribe requests. All recipients that do not use group names in their subscribe requests will be put in the recipient group you</source>
        <translation>(in ihren Anmeldeanfragen). Alle Empfänger, die in ihren Anmeldeanfragen keinen Gruppennamen nennen, kommen in die Empfängergruppe, die Sie</translation>
    </message>
    <message>
        <source>selected when you invoked the Import command (the group is shown on top of this window).</source>
        <translation>beim Aufruf des Befehls „Importieren“ ausgewählt haben (die Gruppe wird oben in diesem Fenster angezeigt).</translation>
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you</source>
        <translation>Geben Sie oben die Absenderadresse (E-Mail-Adresse) und den Absendernamen für die neu angelegten Empfängergruppen an, wie Sie es</translation>
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add toolbar command.</source>
        <translation>auch beim Hinzufügen von Empfängergruppen mit dem Befehl „Hinzufügen“ in der Werkzeugleiste tun.</translation>
    </message>
    <message>
        <source>Put all Address Book entries in one recipient group (shown on top of the window)</source>
        <translation>Alle Adressbucheinträge in eine Empfängergruppe aufnehmen (oben im Fenster angezeigt)</translation>
    </message>
    <message>
        <source>Create recipient groups as they are in Address Book and put recipients in the groups</source>
        <translation>Empfängergruppen wie im Adressbuch anlegen und die Empfänger in diese Gruppen aufnehmen</translation>
    </message>
    <message>
        <source>If you use this option, all recipients found in Address Book groups you specified on the previous step will be put in one the same</source>
        <translation>Mit dieser Option kommen alle Empfänger aus den im vorigen Schritt angegebenen Adressbuchgruppen in ein und dieselbe</translation>
    </message>
    <message>
        <source>recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation>Empfängergruppe, die Sie vor dem Aufruf des Befehls „Importieren“ ausgewählt haben. Diese Empfängergruppe wird gerade oben in diesem Fenster angezeigt.</translation>
    </message>
    <message>
        <source>Use the second option below if you need to import Address Book groups along with their recipients to create the same recipient groups.</source>
        <translation>Nutzen Sie die zweite Option unten, wenn Sie Adressbuchgruppen mitsamt ihren Empfängern importieren und so die gleichen Empfängergruppen anlegen möchten.</translation>
    </message>
    <message>
        <source>Use this option if you want to import recipient groups from your Address Book along with their members (recipients).</source>
        <translation>Nutzen Sie diese Option, wenn Sie Empfängergruppen aus Ihrem Adressbuch mitsamt ihren Mitgliedern (Empfängern) importieren möchten.</translation>
    </message>
    <message>
        <source>All recipients that do not belong to any Address Book groups will be put in the recipient group you selected when you invoked</source>
        <translation>Alle Empfänger, die zu keiner Adressbuchgruppe gehören, kommen in die Empfängergruppe, die Sie beim Aufruf</translation>
    </message>
    <message>
        <source>the Import command (shown on top of this window).</source>
        <translation>des Befehls „Importieren“ ausgewählt haben (oben in diesem Fenster angezeigt).</translation>
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add command (the Add toolbar button).</source>
        <translation>auch beim Hinzufügen von Empfängergruppen mit dem Befehl „Hinzufügen“ (Schaltfläche „Hinzufügen“ in der Werkzeugleiste) tun.</translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben!</translation>
    </message>
    <message>
        <source>Invalid email address entered!</source>
        <translation>Ungültige E-Mail-Adresse eingegeben!</translation>
    </message>
    <message>
        <source>Error in field &quot;From Address&quot;</source>
        <translation>Fehler im Feld „Absenderadresse“</translation>
    </message>
    <message>
        <source>Group column</source>
        <translation>Gruppenspalte</translation>
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation>&amp;Gruppenspalte:</translation>
    </message>
    <message>
        <source>Put all rows in one recipient group (shown on top of the window)</source>
        <translation>Alle Zeilen in eine Empfängergruppe aufnehmen (oben im Fenster angezeigt)</translation>
    </message>
    <message>
        <source>Put each row in the recipient group its group column names</source>
        <translation>Jede Zeile in die Empfängergruppe aufnehmen, die ihre Gruppenspalte nennt</translation>
    </message>
    <message>
        <source>If you use this option, every row of the file goes to the recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation>Mit dieser Option kommt jede Zeile der Datei in die Empfängergruppe, die Sie vor dem Aufruf des Befehls „Importieren“ ausgewählt haben. Diese Empfängergruppe wird gerade oben in diesem Fenster angezeigt.</translation>
    </message>
    <message>
        <source>Use this option when one column of the file names the recipient group of each row: choose that column above. Rows whose group column is empty go to the recipient group you selected when you invoked the Import command (shown on top of this window).</source>
        <translation>Nutzen Sie diese Option, wenn eine Spalte der Datei die Empfängergruppe jeder Zeile nennt: Wählen Sie diese Spalte oben. Zeilen mit leerer Gruppenspalte kommen in die Empfängergruppe, die Sie beim Aufruf des Befehls „Importieren“ ausgewählt haben (oben in diesem Fenster angezeigt).</translation>
    </message>
    <message>
        <source>Recipient groups that do not exist yet are created (when importing or subscribing).</source>
        <translation>Empfängergruppen, die es noch nicht gibt, werden angelegt (beim Importieren oder Anmelden).</translation>
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you normally do when adding recipient groups using the Add toolbar command.</source>
        <translation>Geben Sie oben die Absenderadresse (E-Mail-Adresse) und den Absendernamen für die neu angelegten Empfängergruppen an, wie Sie es auch beim Hinzufügen von Empfängergruppen mit dem Befehl „Hinzufügen“ in der Werkzeugleiste tun.</translation>
    </message>
    <message>
        <source>(choose the column)</source>
        <translation>(Spalte wählen)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation>Spalte %1: %2</translation>
    </message>
    <message>
        <source>Error in field &quot;Group column&quot;</source>
        <translation>Fehler im Feld „Gruppenspalte“</translation>
    </message>
    <message>
        <source>Choose the column that names each row&apos;s recipient group!</source>
        <translation>Wählen Sie die Spalte, die die Empfängergruppe jeder Zeile nennt!</translation>
    </message>
</context>
<context>
    <name>HostFormatter</name>
    <message>
        <source>contains an invalid host name</source>
        <translation>enthält einen ungültigen Servernamen</translation>
    </message>
</context>
<context>
    <name>ImportCommands</name>
    <message>
        <source>the group the recipients go to</source>
        <translation>die Gruppe, in die die Empfänger kommen</translation>
    </message>
    <message>
        <source>create the group NAME and the groups a group column names when the document lacks them (with --op import or subscribe), with this sender</source>
        <translation>die Gruppe NAME und die Gruppen, die eine Gruppenspalte nennt, anlegen, wenn sie im Dokument fehlen (mit --op import oder subscribe), mit diesem Absender</translation>
    </message>
    <message>
        <source>DOC and --group NAME are required</source>
        <translation>DOC und --group NAME sind erforderlich</translation>
    </message>
    <message>
        <source>--op must be import, subscribe, unsubscribe or remove</source>
        <translation>--op muss import, subscribe, unsubscribe oder remove sein</translation>
    </message>
    <message>
        <source>--create-missing-groups needs a valid --from-address</source>
        <translation>--create-missing-groups braucht eine gültige --from-address</translation>
    </message>
    <message>
        <source>the document has no group named “%1”</source>
        <translation>das Dokument hat keine Gruppe namens „%1“</translation>
    </message>
    <message>
        <source>the group column names groups the document does not have: “%1” (--create-missing-groups creates them)</source>
        <translation>die Gruppenspalte nennt Gruppen, die das Dokument nicht hat: „%1“ (--create-missing-groups legt sie an)</translation>
    </message>
    <message>
        <source>warning: skipped %1
</source>
        <translation>Warnung: %1 übersprungen
</translation>
    </message>
    <message>
        <source>warning: %1
</source>
        <translation>Warnung: %1
</translation>
    </message>
    <message>
        <source>the files</source>
        <translation>die Dateien</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the delimited text: a local file or an http:// or https:// URL</source>
        <translation>der Text mit Trennzeichen: eine lokale Datei oder eine http://- oder https://-URL</translation>
    </message>
    <message>
        <source>fields are separated by %1</source>
        <translation>Felder sind getrennt durch %1</translation>
    </message>
    <message>
        <source>tabs (the default when no delimiter is given)</source>
        <translation>Tabulatoren (Standard, wenn kein Trennzeichen angegeben ist)</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>a run of delimiters ends one field only</source>
        <translation>mehrere Trennzeichen hintereinander beenden nur ein Feld</translation>
    </message>
    <message>
        <source>the text qualifier around fields (default: none); csv reads standard CSV (RFC 4180): quotes optional per field, doubled quotes, delimiters and line breaks inside quotes</source>
        <translation>der Textbegrenzer um die Felder (Standard: keiner); csv liest Standard-CSV (RFC 4180): Anführungszeichen je Feld optional, verdoppelte Anführungszeichen, Trennzeichen und Zeilenumbrüche innerhalb der Anführungszeichen</translation>
    </message>
    <message>
        <source>the text&apos;s encoding: a standard name or alias (UTF-8, ISO-8859-1, latin1, windows-1252; any case) or a display name, as “letterfall-cli encodings” lists them (default: detected, UTF-16 by its byte-order mark, else UTF-8)</source>
        <translation>die Zeichenkodierung des Texts: ein Standardname oder Alias (UTF-8, ISO-8859-1, latin1, windows-1252; beliebige Schreibung) oder ein Anzeigename, wie „letterfall-cli encodings“ sie auflistet (Standard: erkannt, UTF-16 an seiner Byte-Order-Mark, sonst UTF-8)</translation>
    </message>
    <message>
        <source>which source column feeds &quot;Email address&quot;, &quot;Recipient name&quot; and the custom fields: “5,3,7” or “email=5,name=3,City=7” (1 is the first column, “-” takes nothing); default: in order. “group=4” sends each row to the group its 4th column names (rows with it empty go to --group)</source>
        <translation>welche Spalte der Quelle &quot;Email address&quot;, &quot;Recipient name&quot; und die benutzerdefinierten Felder füllt: „5,3,7“ oder „email=5,name=3,City=7“ (1 ist die erste Spalte, „-“ übernimmt nichts); Standard: der Reihe nach. „group=4“ schickt jede Zeile in die Gruppe, die ihre 4. Spalte nennt (Zeilen, in denen sie leer ist, gehen an --group)</translation>
    </message>
    <message>
        <source>print the parsed rows under their column titles and change nothing</source>
        <translation>die erkannten Zeilen unter ihren Spaltentiteln ausgeben und nichts ändern</translation>
    </message>
    <message>
        <source>Reads a delimited text file (local, or over http:// or https://) and merges its rows into the group NAME of DOC. See docs/cli-import.md.</source>
        <translation>Liest eine Textdatei mit Trennzeichen (lokal oder über http:// oder https://) und führt ihre Zeilen mit der Gruppe NAME von DOC zusammen. Siehe docs/cli-import.md.</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg (auch wenn nichts neu war), 1 das Dokument ist beschädigt, 2 Fehler.</translation>
    </message>
    <message>
        <source>--file PATH|URL is required</source>
        <translation>--file PATH|URL ist erforderlich</translation>
    </message>
    <message>
        <source>unknown encoding “%1”; “letterfall-cli encodings” lists them</source>
        <translation>unbekannte Zeichenkodierung „%1“; „letterfall-cli encodings“ listet sie auf</translation>
    </message>
    <message>
        <source>“%1” is not valid %2 text; choose another with --encoding</source>
        <translation>„%1“ ist kein gültiger %2-Text; wählen Sie mit --encoding eine andere Kodierung</translation>
    </message>
    <message>
        <source>Scans files of any format (8-bit text, UTF-16, HTML, binaries), every file below the folders given, and files over http:// or https:// for e-mail addresses, and applies the operation to the group NAME of DOC. Files that cannot be opened are skipped with a warning.</source>
        <translation>Durchsucht Dateien jedes Formats (8-Bit-Text, UTF-16, HTML, Binärdateien), jede Datei unterhalb der angegebenen Ordner und Dateien über http:// oder https:// nach E-Mail-Adressen und wendet die Operation auf die Gruppe NAME von DOC an. Dateien, die sich nicht öffnen lassen, werden mit einer Warnung übersprungen.</translation>
    </message>
    <message>
        <source>the files, folders and URLs to scan</source>
        <translation>die zu durchsuchenden Dateien, Ordner und URLs</translation>
    </message>
    <message>
        <source>--columns: no target “%1” (use email, name, group or a custom field&apos;s name)</source>
        <translation>--columns: kein Ziel „%1“ (verwenden Sie email, name, group oder den Namen eines benutzerdefinierten Felds)</translation>
    </message>
    <message>
        <source>--columns: more columns than targets (%1)</source>
        <translation>--columns: mehr Spalten als Ziele (%1)</translation>
    </message>
    <message>
        <source>--columns: “%1” is not a column number (1 is the first column)</source>
        <translation>--columns: „%1“ ist keine Spaltennummer (1 ist die erste Spalte)</translation>
    </message>
    <message>
        <source>Import recipients from delimited text (CSV, TAB, ...)</source>
        <translation>Empfänger aus Text mit Trennzeichen importieren (CSV, TAB, …)</translation>
    </message>
    <message>
        <source>Import the e-mail addresses found in any files or folders</source>
        <translation>Die E-Mail-Adressen importieren, die in beliebigen Dateien oder Ordnern stehen</translation>
    </message>
</context>
<context>
    <name>ImportGroups</name>
    <message>
        <source>(not belonging to any groups)</source>
        <translation>(keiner Gruppe zugehörig)</translation>
    </message>
</context>
<context>
    <name>ImportLocationCheck</name>
    <message>
        <source>HTTP URL is not entered</source>
        <translation>Keine HTTP-URL eingegeben</translation>
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!</source>
        <translation>Sie müssen eine gültige HTTP-URL in das Eingabefeld eingeben!</translation>
    </message>
    <message>
        <source>Invalid HTTP URL is entered</source>
        <translation>Ungültige HTTP-URL eingegeben</translation>
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!

Valid sample: http://www.example.com/files/addresses.txt</source>
        <translation>Sie müssen eine gültige HTTP-URL in das Eingabefeld eingeben!

Gültiges Beispiel: http://www.example.com/files/addresses.txt</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Select a file that exists in your file system!</source>
        <translation>Wählen Sie eine Datei, die in Ihrem Dateisystem existiert!</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Select a directory that exists in your file system!</source>
        <translation>Wählen Sie einen Ordner, der in Ihrem Dateisystem existiert!</translation>
    </message>
</context>
<context>
    <name>ImportLocationPage</name>
    <message>
        <source>Single file</source>
        <translation>Einzelne Datei</translation>
    </message>
    <message>
        <source>All files in a folder and its subfolders</source>
        <translation>Alle Dateien eines Ordners und seiner Unterordner</translation>
    </message>
    <message>
        <source>All files in a folder</source>
        <translation>Alle Dateien eines Ordners</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>On a web server (HTTP or HTTPS)</source>
        <translation>Auf einem Webserver (HTTP oder HTTPS)</translation>
    </message>
    <message>
        <source>On a web server</source>
        <translation>Auf einem Webserver</translation>
    </message>
    <message>
        <source>File location:</source>
        <translation>Speicherort der Datei:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Directory location:</source>
        <translation>Speicherort des Ordners:</translation>
    </message>
    <message>
        <source>Remote HTTP file location:</source>
        <translation>Adresse der Datei im Web (HTTP):</translation>
    </message>
</context>
<context>
    <name>ImportMerge</name>
    <message>
        <source>Indexing recipient list</source>
        <translation>Empfängerliste wird indiziert</translation>
    </message>
    <message>
        <source>Removing recipients from recipient list</source>
        <translation>Empfänger werden aus der Empfängerliste entfernt</translation>
    </message>
    <message>
        <source>Sorting recipient list</source>
        <translation>Empfängerliste wird sortiert</translation>
    </message>
    <message>
        <source>Modifying recipient list</source>
        <translation>Empfängerliste wird geändert</translation>
    </message>
    <message>
        <source>Row %1: the “Email address” column is empty</source>
        <translation>Zeile %1: Die Spalte „E-Mail-Adresse“ ist leer</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not a valid e-mail address</source>
        <translation>Zeile %1: „%2“ ist keine gültige E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>ImportModePage</name>
    <message>
        <source>Import recipients into the group</source>
        <translation>Empfänger in die Gruppe importieren</translation>
    </message>
    <message>
        <source>Subscribe or unsubscribe recipients</source>
        <translation>Empfänger an- oder abmelden</translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too</source>
        <translation>Auch Adressen von der Sperrliste importieren</translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too (1 address that unsubscribed, was removed by request or bounced)</source>
        <translation>Auch Adressen von der Sperrliste importieren (1 Adresse, die sich abgemeldet hat, auf Wunsch entfernt wurde oder unzustellbar war)</translation>
    </message>
    <message>
        <source>Import addresses on the suppression list too (%1 addresses that unsubscribed, were removed by request or bounced)</source>
        <translation>Auch Adressen von der Sperrliste importieren (%1 Adressen, die sich abgemeldet haben, auf Wunsch entfernt wurden oder unzustellbar waren)</translation>
    </message>
</context>
<context>
    <name>ImportOperationPage</name>
    <message>
        <source>Import: add the addresses the group does not have yet</source>
        <translation>Importieren: Adressen hinzufügen, die die Gruppe noch nicht hat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Subscribe: add new addresses and enable the disabled ones</source>
        <translation>Anmelden: neue Adressen hinzufügen und inaktive aktivieren</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Unsubscribe: disable the recipients with these addresses</source>
        <translation>Abmelden: Empfänger mit diesen Adressen deaktivieren</translation>
    </message>
    <message>
        <source>Unsubscribe</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Remove: delete the recipients with these addresses</source>
        <translation>Entfernen: Empfänger mit diesen Adressen löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ImportPreviewPage</name>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Treat consecutive delimiters as one</source>
        <translation>Aufeinanderfolgende Trennzeichen als eines behandeln</translation>
    </message>
    <message>
        <source>Text qualifier</source>
        <translation>Textbegrenzer</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>Quotes ( &quot;value&quot; )</source>
        <translation>Anführungszeichen ( &quot;Wert&quot; )</translation>
    </message>
    <message>
        <source>Apostrophes ( &apos;value&apos; )</source>
        <translation>Apostrophe ( &apos;Wert&apos; )</translation>
    </message>
    <message>
        <source>CSV standard (RFC 4180)</source>
        <translation>CSV-Standard (RFC 4180)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Zeichenkodierung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>&lt;- Move data left</source>
        <translation>&lt;- Daten nach links</translation>
    </message>
    <message>
        <source>Move data left</source>
        <translation>Daten nach links</translation>
    </message>
    <message>
        <source>Move data right -&gt;</source>
        <translation>Daten nach rechts -&gt;</translation>
    </message>
    <message>
        <source>Move data right</source>
        <translation>Daten nach rechts</translation>
    </message>
    <message>
        <source>Delimiters:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Text qualifier:</source>
        <translation>Textbegrenzer:</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>Zeichenkodierung:</translation>
    </message>
    <message>
        <source>Line up the columns with the recipient&apos;s properties:</source>
        <translation>Richten Sie die Spalten an den Angaben der Empfänger aus:</translation>
    </message>
    <message>
        <source>The file is not valid %1 text: choose its encoding above.</source>
        <translation>Die Datei ist kein gültiger %1-Text: Wählen Sie oben ihre Zeichenkodierung.</translation>
    </message>
    <message>
        <source>Downloading %1 …</source>
        <translation>%1 wird heruntergeladen …</translation>
    </message>
</context>
<context>
    <name>ImportProgressPage</name>
    <message>
        <source>Preparing to import</source>
        <translation>Import wird vorbereitet</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>ImportResult</name>
    <message>
        <source>Importing completed successfully</source>
        <translation>Import erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Nothing to import</source>
        <translation>Nichts zu importieren</translation>
    </message>
    <message>
        <source>Importing aborted by user</source>
        <translation>Import vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>The total number of %1 is: %2</source>
        <translation>Gesamtzahl der %1: %2</translation>
    </message>
    <message>
        <source>processed addresses</source>
        <translation>verarbeiteten Adressen</translation>
    </message>
    <message>
        <source>processed records</source>
        <translation>verarbeiteten Einträge</translation>
    </message>
    <message>
        <source>1 address on the suppression list was skipped (it unsubscribed, was removed by request or bounced).</source>
        <translation>1 Adresse auf der Sperrliste wurde übersprungen (sie hat sich abgemeldet, wurde auf Wunsch entfernt oder war unzustellbar).</translation>
    </message>
    <message>
        <source>%1 addresses on the suppression list were skipped (they unsubscribed, were removed by request or bounced).</source>
        <translation>%1 Adressen auf der Sperrliste wurden übersprungen (sie haben sich abgemeldet, wurden auf Wunsch entfernt oder waren unzustellbar).</translation>
    </message>
    <message>
        <source>There is no new information in your files!</source>
        <translation>Ihre Dateien enthalten keine neuen Informationen!</translation>
    </message>
    <message>
        <source>There is no new information in your file!</source>
        <translation>Ihre Datei enthält keine neuen Informationen!</translation>
    </message>
    <message>
        <source>1 address was put on the suppression list: no later import brings it back.</source>
        <translation>1 Adresse wurde auf die Sperrliste gesetzt: Kein späterer Import bringt sie zurück.</translation>
    </message>
    <message>
        <source>%1 addresses were put on the suppression list: no later import brings them back.</source>
        <translation>%1 Adressen wurden auf die Sperrliste gesetzt: Kein späterer Import bringt sie zurück.</translation>
    </message>
    <message>
        <source>Importing completed, but rows were refused</source>
        <translation>Import abgeschlossen, aber Zeilen wurden abgelehnt</translation>
    </message>
    <message>
        <source>Nothing was imported: rows were refused</source>
        <translation>Es wurde nichts importiert: Zeilen wurden abgelehnt</translation>
    </message>
    <message>
        <source>Rows read: %1
Added: %2
Updated: %3
Unchanged: %4
Refused: %5
Skipped: %6 (header row: %7, on the suppression list: %8)</source>
        <translation>Gelesene Zeilen: %1
Hinzugefügt: %2
Aktualisiert: %3
Unverändert: %4
Abgelehnt: %5
Übersprungen: %6 (Kopfzeile: %7, auf der Sperrliste: %8)</translation>
    </message>
    <message>
        <source>Refused rows:</source>
        <translation>Abgelehnte Zeilen:</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>No row holds a valid address in the “Email address” column: check the delimiters and line the columns up with “Move data” in the preview.</source>
        <translation>Keine Zeile enthält eine gültige Adresse in der Spalte „E-Mail-Adresse“: Prüfen Sie die Trennzeichen und richten Sie die Spalten in der Vorschau mit „Daten nach links“ und „Daten nach rechts“ aus.</translation>
    </message>
</context>
<context>
    <name>ImportRun</name>
    <message>
        <source>Importing</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source> from [%1]</source>
        <translation> aus [%1]</translation>
    </message>
    <message>
        <source>“%1” does not exist</source>
        <translation>„%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Cannot create the temporary file “%1”: %2</source>
        <translation>Die temporäre Datei „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the temporary file “%1”: %2</source>
        <translation>Die temporäre Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ImportSourcePage</name>
    <message>
        <source>Address Book (vCard files)</source>
        <translation>Adressbuch (vCard-Dateien)</translation>
    </message>
    <message>
        <source>Pre-formatted plain-text files (CSV, TAB, ...)</source>
        <translation>Vorformatierte Textdateien (CSV, TAB, …)</translation>
    </message>
    <message>
        <source>Pre-formatted plain-text files</source>
        <translation>Vorformatierte Textdateien</translation>
    </message>
    <message>
        <source>Any files of any type (addresses found in them)</source>
        <translation>Beliebige Dateien jeden Typs (darin gefundene Adressen)</translation>
    </message>
    <message>
        <source>Any files of any type</source>
        <translation>Beliebige Dateien jeden Typs</translation>
    </message>
</context>
<context>
    <name>ImportWizard</name>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Next -&gt;</source>
        <translation>Weiter -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Back</source>
        <translation>&lt;- Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe using default group &quot;%1&quot;</source>
        <translation>An- und Abmelden mit der Standardgruppe „%1“</translation>
    </message>
    <message>
        <source>Import addresses from your sources to group &quot;%1&quot;</source>
        <translation>Adressen aus Ihren Quellen in die Gruppe „%1“ importieren</translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe using POP3 and group &quot;%1&quot;</source>
        <translation>An- und Abmelden über POP3 mit der Gruppe „%1“</translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe via import using group &quot;%1&quot;</source>
        <translation>An- und Abmelden per Import mit der Gruppe „%1“</translation>
    </message>
    <message>
        <source>pre-formatted plain-text files</source>
        <translation>vorformatierten Textdateien</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>any files of any type</source>
        <translation>beliebigen Dateien</translation>
    </message>
    <message>
        <source>Import addresses from %1 to group &quot;%2&quot;</source>
        <translation>Adressen aus %1 in die Gruppe „%2“ importieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>POP3 Help</source>
        <translation>POP3-Hilfe</translation>
    </message>
    <message>
        <source>The document has not been saved yet, so the handled messages were left in the mailbox: save it, and the next run deletes them.</source>
        <translation>Das Dokument wurde noch nicht gespeichert, daher blieben die bearbeiteten Nachrichten im Postfach: Speichern Sie es, dann löscht der nächste Durchlauf sie.</translation>
    </message>
    <message>
        <source>The document could not be saved (%1), so no handled message was deleted from the mailbox.</source>
        <translation>Das Dokument konnte nicht gespeichert werden (%1), daher wurde keine bearbeitete Nachricht aus dem Postfach gelöscht.</translation>
    </message>
    <message>
        <source>The document was saved and the handled messages were deleted from the mailbox.</source>
        <translation>Das Dokument wurde gespeichert und die bearbeiteten Nachrichten wurden aus dem Postfach gelöscht.</translation>
    </message>
</context>
<context>
    <name>LetterBodyCodec</name>
    <message>
        <source>The body is empty.</source>
        <translation>Der Text ist leer.</translation>
    </message>
    <message>
        <source>The body is not a MIME document.</source>
        <translation>Der Text ist kein MIME-Dokument.</translation>
    </message>
    <message>
        <source>The body does not start with the %1 header.</source>
        <translation>Der Text beginnt nicht mit der Kopfzeile %1.</translation>
    </message>
    <message>
        <source>The body has format version “%1”, which this program cannot read.</source>
        <translation>Der Text hat die Formatversion „%1“, die dieses Programm nicht lesen kann.</translation>
    </message>
    <message>
        <source>The body holds no styled text.</source>
        <translation>Der Text enthält keinen formatierten Text.</translation>
    </message>
    <message>
        <source>The body&apos;s first part is not HTML.</source>
        <translation>Der erste Teil des Texts ist kein HTML.</translation>
    </message>
    <message>
        <source>The body&apos;s styled text is not valid UTF-8.</source>
        <translation>Der formatierte Text ist kein gültiges UTF-8.</translation>
    </message>
</context>
<context>
    <name>LetterChecks</name>
    <message>
        <source>Error in &quot;Subject&quot;</source>
        <translation>Fehler in „Betreff“</translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben!</translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation>Dieses Feld %1!</translation>
    </message>
    <message>
        <source>Error in &quot;Body&quot;</source>
        <translation>Fehler in „Text“</translation>
    </message>
    <message>
        <source>You must attach at least one .html file used as HTML body for your HTML project!

Click on the Attach File button to attach .html file.</source>
        <translation>Sie müssen mindestens eine .html-Datei als HTML-Text Ihres HTML-Projekts anhängen!

Klicken Sie auf die Schaltfläche „Datei anhängen“, um eine .html-Datei anzuhängen.</translation>
    </message>
    <message>
        <source>The following files of your HTML project must be in unicode format (either UTF-8 or UTF-16)</source>
        <translation>Die folgenden Dateien Ihres HTML-Projekts müssen in Unicode vorliegen (UTF-8 oder UTF-16)</translation>
    </message>
    <message>
        <source>Legacy text encodings for HTML body, style sheet and javascript files are not longer supported.</source>
        <translation>Ältere Zeichenkodierungen für HTML-Text, Stylesheets und JavaScript-Dateien werden nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>In your HTML body &quot;%1&quot;</source>
        <translation>In Ihrem HTML-Text „%1“</translation>
    </message>
    <message>
        <source>The following files should be attached (to be embedded to your message)</source>
        <translation>Die folgenden Dateien sollten angehängt werden (um in die Nachricht eingebettet zu werden)</translation>
    </message>
    <message>
        <source>If you do not attach them, the original links set in HTML body will be used.</source>
        <translation>Wenn Sie sie nicht anhängen, werden die ursprünglichen Links im HTML-Text verwendet.</translation>
    </message>
    <message>
        <source>This may cause many email clients to display your messages incorrectly.</source>
        <translation>Das kann dazu führen, dass viele E-Mail-Programme Ihre Nachrichten falsch anzeigen.</translation>
    </message>
</context>
<context>
    <name>LetterContentJson</name>
    <message>
        <source>%1: “files” must be an array</source>
        <translation>%1: „files“ muss ein Array sein</translation>
    </message>
    <message>
        <source>%1 must be an object with “name” (text), “data” (base64) and optionally “picture” (true or false)</source>
        <translation>%1 muss ein Objekt mit „name“ (Text), „data“ (Base64) und optional „picture“ (true oder false) sein</translation>
    </message>
    <message>
        <source>%1: “data” is not valid base64</source>
        <translation>%1: „data“ ist kein gültiges Base64</translation>
    </message>
    <message>
        <source>%1: “text” and “html” must be strings</source>
        <translation>%1: „text“ und „html“ müssen Zeichenketten sein</translation>
    </message>
    <message>
        <source>%1: give “text” or “html”, not both</source>
        <translation>%1: Geben Sie „text“ oder „html“ an, nicht beides</translation>
    </message>
    <message>
        <source>%1 needs “text”, “html” or “files”</source>
        <translation>%1 braucht „text“, „html“ oder „files“</translation>
    </message>
</context>
<context>
    <name>LetterList</name>
    <message>
        <source>Search text in the list of letters</source>
        <translation>Text in der Nachrichtenliste suchen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
</context>
<context>
    <name>LinkDialog</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>https://example.org or name@example.org</source>
        <translation>https://example.org oder name@example.org</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Error in &quot;Address&quot;</source>
        <translation>Fehler in „Adresse“</translation>
    </message>
    <message>
        <source>This is not a web or mail address. Enter an address such as https://example.org.</source>
        <translation>Das ist keine Web- oder E-Mail-Adresse. Geben Sie eine Adresse wie https://example.org ein.</translation>
    </message>
</context>
<context>
    <name>ListDragDrop</name>
    <message>
        <source>Move not possible</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>The recipients were not moved, because the group “%1” already has %2. Nothing was changed: remove or edit the recipient there first.</source>
        <translation>Die Empfänger wurden nicht verschoben, weil die Gruppe „%1“ bereits %2 enthält. Es wurde nichts geändert: Entfernen oder bearbeiten Sie den Empfänger dort zuerst.</translation>
    </message>
    <message>
        <source>The recipients were not moved, because %1 is among them more than once. Nothing was changed: remove or edit the repeated recipient first.</source>
        <translation>Die Empfänger wurden nicht verschoben, weil %1 mehrfach unter ihnen ist. Es wurde nichts geändert: Entfernen oder bearbeiten Sie zuerst den doppelten Empfänger.</translation>
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <source>Click a macro to insert it where you were typing</source>
        <translation>Klicken Sie auf ein Makro, um es an der Schreibstelle einzufügen</translation>
    </message>
</context>
<context>
    <name>MailSenderController</name>
    <message>
        <source>Preparing to send:</source>
        <translation>Versand wird vorbereitet:</translation>
    </message>
    <message>
        <source>Initializing ...</source>
        <translation>Initialisierung …</translation>
    </message>
    <message>
        <source>Connecting ...</source>
        <translation>Verbindung wird hergestellt …</translation>
    </message>
    <message>
        <source>Gathering information:</source>
        <translation>Informationen werden gesammelt:</translation>
    </message>
    <message>
        <source>Resetting attributes:</source>
        <translation>Status wird zurückgesetzt:</translation>
    </message>
    <message>
        <source>Delivering message [%1 of %2]</source>
        <translation>Nachricht wird zugestellt [%1 von %2]</translation>
    </message>
    <message>
        <source>Paused for throttling [%1%]</source>
        <translation>Pause zur Drosselung [%1%]</translation>
    </message>
    <message>
        <source>Delivering message [%1 of %2] at the rate limit (%3)</source>
        <translation>Nachricht wird zugestellt [%1 von %2] mit Höchstrate (%3)</translation>
    </message>
    <message>
        <source>Aborting sending:</source>
        <translation>Versand wird abgebrochen:</translation>
    </message>
    <message>
        <source>Finalizing ...</source>
        <translation>Abschluss …</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Working ...</source>
        <translation>In Arbeit …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sending %1 to %2</source>
        <translation>Versand: %1 an %2</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s)</source>
        <translation>
            <numerusform>%n Nachricht</numerusform>
            <numerusform>%n Nachrichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s)</source>
        <translation>
            <numerusform>%n Empfänger</numerusform>
            <numerusform>%n Empfänger</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MailServerClient</name>
    <message>
        <source>it is not the certificate trusted for this server</source>
        <translation>es ist nicht das Zertifikat, dem für diesen Server vertraut wird</translation>
    </message>
    <message>
        <source>No answer from %1:%2 within %3 seconds</source>
        <translation>Keine Antwort von %1:%2 innerhalb von %3 Sekunden</translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation>Der Server %1 hat die Verbindung geschlossen</translation>
    </message>
</context>
<context>
    <name>MainTree</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>(Untitled)</source>
        <translation>(Unbenannt)</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
</context>
<context>
    <name>MessageBodyEdit</name>
    <message>
        <source>picture.png</source>
        <translation>bild.png</translation>
    </message>
    <message>
        <source>%1. Check that it is a file you may read, no larger than the limit.</source>
        <translation>%1. Prüfen Sie, ob es eine Datei ist, die Sie lesen dürfen und die nicht größer als die Grenze ist.</translation>
    </message>
</context>
<context>
    <name>MessageEditorDialog</name>
    <message>
        <source>Message will be sent in plain-text format; all formatting such as colors and styles will be removed on sending</source>
        <translation>Die Nachricht wird als reiner Text gesendet; alle Formatierungen wie Farben und Stile werden beim Senden entfernt</translation>
    </message>
    <message>
        <source>Use the rich-text format or HTML project option if you need to send messages with embedded images and font colors/styles</source>
        <translation>Wählen Sie „Formatierter Text“ oder „HTML-Projekt“, wenn Sie Nachrichten mit eingebetteten Bildern und Schriftfarben/-stilen senden möchten</translation>
    </message>
    <message>
        <source>You can use font colors/styles, insert images and links in the body; message will be sent as you see it in body</source>
        <translation>Sie können im Text Schriftfarben/-stile verwenden sowie Bilder und Links einfügen; die Nachricht wird so gesendet, wie Sie sie im Text sehen</translation>
    </message>
    <message>
        <source>If you need to send fully-featured HTML messages based on your HTML code, use the HTML project option for message body</source>
        <translation>Wenn Sie vollwertige HTML-Nachrichten aus Ihrem eigenen HTML-Code senden möchten, wählen Sie für den Nachrichtentext „HTML-Projekt“</translation>
    </message>
    <message>
        <source>All files of HTML message project including HTML body and images must be inserted to the body as attachments</source>
        <translation>Alle Dateien des HTML-Projekts, auch der HTML-Text und die Bilder, müssen als Anhänge in den Text eingefügt werden</translation>
    </message>
    <message>
        <source>The main HTML body such as index.html must be attached first; text between attachments in the body field will be ignored</source>
        <translation>Der HTML-Haupttext, etwa index.html, muss als Erstes angehängt werden; Text zwischen den Anhängen im Textfeld wird ignoriert</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Rich text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>HTML project</source>
        <translation>HTML-Projekt</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Attach files to the message</source>
        <translation>Dateien an die Nachricht anhängen</translation>
    </message>
    <message>
        <source>Insert Picture</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Insert pictures into the body</source>
        <translation>Bilder in den Text einfügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show the message as a recipient receives it</source>
        <translation>Die Nachricht so zeigen, wie ein Empfänger sie erhält</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>File not attached</source>
        <translation>Datei nicht angehängt</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>B</source>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>◂ Indent</source>
        <translation>◂ Einzug</translation>
    </message>
    <message>
        <source>Indent ▸</source>
        <translation>Einzug ▸</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>Macros:</source>
        <translation>Makros:</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The body of this message could not be read</source>
        <translation>Der Text dieser Nachricht konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 The editor shows an empty body; the stored one is kept unless you write a new one.</source>
        <translation>%1 Der Editor zeigt einen leeren Text; der gespeicherte bleibt erhalten, solange Sie keinen neuen schreiben.</translation>
    </message>
    <message>
        <source>Add a new message to the list of messages</source>
        <translation>Eine neue Nachricht zur Nachrichtenliste hinzufügen</translation>
    </message>
    <message>
        <source>Edit an existing selected message</source>
        <translation>Die ausgewählte Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Switch to plain text?</source>
        <translation>Zu reinem Text wechseln?</translation>
    </message>
    <message>
        <source>A plain-text message carries no formatting: switching removes the %1 from the body. The text and the files stay.</source>
        <translation>Eine Nachricht in reinem Text enthält keine Formatierung: Beim Wechsel werden %1 aus dem Text entfernt. Der Text und die Dateien bleiben erhalten.</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MessagePreview</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>HTML part</source>
        <translation>HTML-Teil</translation>
    </message>
    <message>
        <source>Plain-text part</source>
        <translation>Textteil</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Recipient:</source>
        <translation>Empfänger:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Preview: the message as this recipient receives it</source>
        <translation>Vorschau: die Nachricht, wie dieser Empfänger sie erhält</translation>
    </message>
    <message>
        <source>This message has no HTML part: mail programs show its plain text.</source>
        <translation>Diese Nachricht hat keinen HTML-Teil: E-Mail-Programme zeigen ihren reinen Text.</translation>
    </message>
    <message>
        <source>No field has these macros; they go out as typed: %1</source>
        <translation>Kein Feld hat diese Makros; sie werden unverändert gesendet: %1</translation>
    </message>
    <message>
        <source>Personal attachments</source>
        <translation>Persönliche Anhänge</translation>
    </message>
    <message>
        <source>Personal attachments:</source>
        <translation>Persönliche Anhänge:</translation>
    </message>
    <message>
        <source>%1 (%2, more than many mail servers accept)</source>
        <translation>%1 (%2, mehr als viele Mailserver annehmen)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Missing: %1</source>
        <translation>Fehlt: %1</translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Unsafe path, never opened: %1</source>
        <translation>Unsicherer Pfad, nie geöffnet: %1</translation>
    </message>
    <message>
        <source>No file: %1 is empty for this recipient</source>
        <translation>Keine Datei: %1 ist für diesen Empfänger leer</translation>
    </message>
    <message>
        <source>Attached files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Attached files: %1</source>
        <translation>Angehängte Dateien: %1</translation>
    </message>
</context>
<context>
    <name>ModalDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OAuthSettings</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Microsoft 365</source>
        <translation>Microsoft 365</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Custom provider</source>
        <translation>Eigener Anbieter</translation>
    </message>
</context>
<context>
    <name>OAuthSignIn</name>
    <message>
        <source>The sign-in was not completed in time. Start it again.</source>
        <translation>Die Anmeldung wurde nicht rechtzeitig abgeschlossen. Starten Sie sie erneut.</translation>
    </message>
    <message>
        <source>The sign-in was cancelled.</source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The provider signed you in but gave no refresh token, so Letterfall could not keep the sign-in. Make sure the scopes ask for offline access (Microsoft: offline_access) and sign in again.</source>
        <translation>Der Anbieter hat Sie angemeldet, aber kein Aktualisierungstoken ausgegeben, daher konnte Letterfall die Anmeldung nicht speichern. Achten Sie darauf, dass die Bereiche Offlinezugriff anfordern (Microsoft: offline_access), und melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The sign-in could not be kept: %1</source>
        <translation>Die Anmeldung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No local port could be opened for the sign-in&apos;s answer.</source>
        <translation>Für die Antwort der Anmeldung konnte kein lokaler Port geöffnet werden.</translation>
    </message>
    <message>
        <source>The provider refused the sign-in: %1</source>
        <translation>Der Anbieter hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The provider&apos;s token endpoint could not be reached.</source>
        <translation>Der Tokenendpunkt des Anbieters konnte nicht erreicht werden.</translation>
    </message>
    <message>
        <source>This provider does not sign in on another device: sign in in the browser.</source>
        <translation>Dieser Anbieter unterstützt keine Anmeldung auf einem anderen Gerät: Melden Sie sich im Browser an.</translation>
    </message>
    <message>
        <source>The provider did not start the sign-in on another device: %1</source>
        <translation>Der Anbieter hat die Anmeldung auf einem anderen Gerät nicht gestartet: %1</translation>
    </message>
    <message>
        <source>The sign-in on another device did not succeed: %1</source>
        <translation>Die Anmeldung auf einem anderen Gerät ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>OAuthSignInArguments</name>
    <message>
        <source>sign in with OAuth 2.0 instead of a password: microsoft, google or custom (none: back to the password), and sign in now</source>
        <translation>mit OAuth 2.0 statt mit einem Passwort anmelden: microsoft, google oder custom (none: zurück zum Passwort), und sich sofort anmelden</translation>
    </message>
    <message>
        <source>the application (client) ID registered with the provider</source>
        <translation>die beim Anbieter registrierte Anwendungs-ID (Client)</translation>
    </message>
    <message>
        <source>the client secret, where the provider gives one (Google), read from the first line of FILE (- removes it)</source>
        <translation>der geheime Clientschlüssel, wo der Anbieter einen vergibt (Google), aus der ersten Zeile von FILE gelesen (- entfernt ihn)</translation>
    </message>
    <message>
        <source>Microsoft 365: common, organizations or the tenant&apos;s ID (default common)</source>
        <translation>Microsoft 365: common, organizations oder die Mandanten-ID (Standard: common)</translation>
    </message>
    <message>
        <source>custom provider: authorization endpoint</source>
        <translation>eigener Anbieter: Autorisierungsendpunkt</translation>
    </message>
    <message>
        <source>custom provider: token endpoint</source>
        <translation>eigener Anbieter: Tokenendpunkt</translation>
    </message>
    <message>
        <source>custom provider: device authorization endpoint (signs in on another device)</source>
        <translation>eigener Anbieter: Endpunkt für die Geräteautorisierung (Anmeldung auf einem anderen Gerät)</translation>
    </message>
    <message>
        <source>custom provider: scopes, space-separated</source>
        <translation>eigener Anbieter: Bereiche (Scopes), durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>--oauth must be microsoft, google, custom or none</source>
        <translation>--oauth muss microsoft, google, custom oder none sein</translation>
    </message>
    <message>
        <source>the client secret file %1 cannot be read: %2</source>
        <translation>die Datei %1 mit dem geheimen Clientschlüssel kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>To sign in, open %1 on any device and enter the code %2.
</source>
        <translation>Öffnen Sie zum Anmelden %1 auf einem beliebigen Gerät und geben Sie den Code %2 ein.
</translation>
    </message>
    <message>
        <source>Open this address in a browser and sign in:
%1
When the browser runs on another machine, it then fails to load an address starting with http://127.0.0.1: paste that address here and press Enter.
</source>
        <translation>Öffnen Sie diese Adresse in einem Browser und melden Sie sich an:
%1
Läuft der Browser auf einem anderen Rechner, kann er danach eine Adresse, die mit http://127.0.0.1 beginnt, nicht laden: Fügen Sie diese Adresse hier ein und drücken Sie die Eingabetaste.
</translation>
    </message>
    <message>
        <source>letterfall-cli settings: %1
</source>
        <translation>letterfall-cli settings: %1
</translation>
    </message>
    <message>
        <source>Signed in as %1.
</source>
        <translation>Angemeldet als %1.
</translation>
    </message>
</context>
<context>
    <name>OAuthSignInBox</name>
    <message>
        <source>Sign in with OAuth 2.0 instead of a password</source>
        <translation>Mit OAuth 2.0 statt mit einem Passwort anmelden</translation>
    </message>
    <message>
        <source>&amp;Provider:</source>
        <translation>&amp;Anbieter:</translation>
    </message>
    <message>
        <source>common, organizations or the tenant ID</source>
        <translation>common, organizations oder die Mandanten-ID</translation>
    </message>
    <message>
        <source>&amp;Tenant:</source>
        <translation>&amp;Mandant:</translation>
    </message>
    <message>
        <source>Application (&amp;client) ID:</source>
        <translation>Anwendungs-ID (&amp;Client):</translation>
    </message>
    <message>
        <source>only where the provider gives one</source>
        <translation>nur, wenn der Anbieter einen vergibt</translation>
    </message>
    <message>
        <source>Client s&amp;ecret:</source>
        <translation>Geheimer Clientschlüss&amp;el:</translation>
    </message>
    <message>
        <source>&amp;Authorization endpoint:</source>
        <translation>A&amp;utorisierungsendpunkt:</translation>
    </message>
    <message>
        <source>To&amp;ken endpoint:</source>
        <translation>T&amp;okenendpunkt:</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>&amp;Device endpoint:</source>
        <translation>&amp;Geräteendpunkt:</translation>
    </message>
    <message>
        <source>Sco&amp;pes:</source>
        <translation>Be&amp;reiche (Scopes):</translation>
    </message>
    <message>
        <source>Sign &amp;in…</source>
        <translation>A&amp;nmelden…</translation>
    </message>
    <message>
        <source>Sign in…</source>
        <translation>Anmelden…</translation>
    </message>
    <message>
        <source>Sign-in status</source>
        <translation>Anmeldestatus</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Enter the application (client) ID you registered with the provider first.</source>
        <translation>Geben Sie zuerst die Anwendungs-ID (Client) ein, die Sie beim Anbieter registriert haben.</translation>
    </message>
    <message>
        <source>Waiting for the sign-in in the browser…</source>
        <translation>Warten auf die Anmeldung im Browser…</translation>
    </message>
</context>
<context>
    <name>OAuthTokenProvider</name>
    <message>
        <source>Sign in again: %1 is not signed in with OAuth 2.0 (no sign-in is stored). Choose &quot;Sign in…&quot; in its settings, or run letterfall-cli settings with --oauth.</source>
        <translation>Melden Sie sich erneut an: Für %1 ist keine Anmeldung mit OAuth 2.0 gespeichert. Wählen Sie „Anmelden…“ in seinen Einstellungen oder führen Sie letterfall-cli settings mit --oauth aus.</translation>
    </message>
    <message>
        <source>The renewed sign-in of %1 could not be stored: %2</source>
        <translation>Die erneuerte Anmeldung für %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Sign in again: the sign-in of %1 has expired or was revoked (%2). Choose &quot;Sign in…&quot; in its settings, or run letterfall-cli settings with --oauth.</source>
        <translation>Melden Sie sich erneut an: Die Anmeldung für %1 ist abgelaufen oder wurde widerrufen (%2). Wählen Sie „Anmelden…“ in seinen Einstellungen oder führen Sie letterfall-cli settings mit --oauth aus.</translation>
    </message>
    <message>
        <source>The access token of %1 could not be renewed at %2: %3</source>
        <translation>Das Zugriffstoken für %1 konnte bei %2 nicht erneuert werden: %3</translation>
    </message>
</context>
<context>
    <name>OAuthTokenReply</name>
    <message>
        <source>HTTP status %1 without a token</source>
        <translation>HTTP-Status %1 ohne Token</translation>
    </message>
</context>
<context>
    <name>OptionsCommand</name>
    <message>
        <source>0 to 100; the delay between messages is (100 - N) / 10 seconds</source>
        <translation>0 bis 100; die Pause zwischen Nachrichten beträgt (100 - N) / 10 Sekunden</translation>
    </message>
    <message>
        <source>not given: unchanged</source>
        <translation>nicht angegeben: unverändert</translation>
    </message>
    <message>
        <source>parallel SMTP connections of a run, 1 to 16</source>
        <translation>gleichzeitige SMTP-Verbindungen eines Versands, 1 bis 16</translation>
    </message>
    <message>
        <source>at most N messages per second (s), minute (m) or hour (h) over all connections, e.g. 100/s; &quot;off&quot;: no limit</source>
        <translation>höchstens N Nachrichten pro Sekunde (s), Minute (m) oder Stunde (h) über alle Verbindungen, z. B. 100/s; &quot;off&quot;: keine Grenze</translation>
    </message>
    <message>
        <source>keywords of subscribe requests separated by &quot;;&quot;, e.g. &quot;subscribe; add me; opt-in&quot;</source>
        <translation>Stichwörter für Anmeldeanfragen, getrennt durch &quot;;&quot;, z. B. &quot;subscribe; add me; opt-in&quot;</translation>
    </message>
    <message>
        <source>the same for unsubscribe requests</source>
        <translation>dasselbe für Abmeldeanfragen</translation>
    </message>
    <message>
        <source>start from the default options before applying the others</source>
        <translation>vor dem Anwenden der übrigen Optionen von den Standardoptionen ausgehen</translation>
    </message>
    <message>
        <source>every message gets &quot;List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt;&quot; (&quot;&quot; switches it off)</source>
        <translation>jede Nachricht erhält &quot;List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt;&quot; (&quot;&quot; schaltet es ab)</translation>
    </message>
    <message>
        <source>one-click unsubscribe (RFC 8058): an https URL with macros, e.g. https://example.org/u?a={RECIPIENTADDRESS}&amp;t={UNSUBSCRIBETOKEN} (&quot;&quot; switches it off); a secret for the tokens is made the first time</source>
        <translation>Abmeldung mit einem Klick (RFC 8058): eine https-URL mit Makros, z. B. https://example.org/u?a={RECIPIENTADDRESS}&amp;t={UNSUBSCRIBETOKEN} (&quot;&quot; schaltet sie ab); beim ersten Mal wird ein Geheimnis für die Tokens erzeugt</translation>
    </message>
    <message>
        <source>options show</source>
        <translation>options show</translation>
    </message>
    <message>
        <source>Prints the options of the options window: what a run proposes for speed and throttling (also the defaults of &quot;letterfall-cli send&quot;), the keywords that recognise subscription requests and the unsubscribe headers. &quot;letterfall-cli options&quot; alone does the same.</source>
        <translation>Gibt die Optionen des Optionsfensters aus: was ein Versand für Tempo und Pausen vorschlägt (auch die Vorgaben von &quot;letterfall-cli send&quot;), die Stichwörter, an denen Anmeldeanfragen erkannt werden, und die Abmelde-Kopfzeilen. &quot;letterfall-cli options&quot; allein tut dasselbe.</translation>
    </message>
    <message>
        <source>options set</source>
        <translation>options set</translation>
    </message>
    <message>
        <source>Changes the options: those not given keep their values. Nothing is stored when a check fails.</source>
        <translation>Ändert die Optionen: Nicht angegebene behalten ihre Werte. Schlägt eine Prüfung fehl, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>options unsubscribe-secret</source>
        <translation>options unsubscribe-secret</translation>
    </message>
    <message>
        <source>Prints the secret of the one-click unsubscribe tokens, which the web end needs to check them.</source>
        <translation>Gibt das Geheimnis der Tokens für die Abmeldung mit einem Klick aus, das die Webseite zu ihrer Prüfung braucht.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Speed: </source>
        <translation>Tempo: </translation>
    </message>
    <message>
        <source> (%1 s between messages)</source>
        <translation> (%1 s zwischen Nachrichten)</translation>
    </message>
    <message>
        <source> (no delay between messages)</source>
        <translation> (keine Pause zwischen Nachrichten)</translation>
    </message>
    <message>
        <source>Throttling: </source>
        <translation>Pausen: </translation>
    </message>
    <message>
        <source>pause %1 %2 after every %3 messages</source>
        <translation>nach jeweils %3 Nachrichten %1 %2 Pause</translation>
    </message>
    <message>
        <source>Connections: </source>
        <translation>Verbindungen: </translation>
    </message>
    <message>
        <source>Rate limit: </source>
        <translation>Höchstrate: </translation>
    </message>
    <message>
        <source>Subscribe keywords: </source>
        <translation>Stichwörter für Anmeldungen: </translation>
    </message>
    <message>
        <source>Unsubscribe keywords: </source>
        <translation>Stichwörter für Abmeldungen: </translation>
    </message>
    <message>
        <source>List-Unsubscribe address: </source>
        <translation>List-Unsubscribe-Adresse: </translation>
    </message>
    <message>
        <source>One-click unsubscribe URL: </source>
        <translation>Abmelde-URL mit einem Klick: </translation>
    </message>
    <message>
        <source> (no secret: run “letterfall-cli options set --one-click-url” again)</source>
        <translation> (kein Geheimnis: „letterfall-cli options set --one-click-url“ erneut ausführen)</translation>
    </message>
    <message>
        <source>letterfall-cli options: </source>
        <translation>letterfall-cli options: </translation>
    </message>
    <message>
        <source>--speed takes a number from 0 to 100</source>
        <translation>--speed erwartet eine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>--throttle takes COUNT:PAUSE with s, m or h (e.g. 100:5m), or off</source>
        <translation>--throttle erwartet ANZAHL:PAUSE mit s, m oder h (z. B. 100:5m) oder off</translation>
    </message>
    <message>
        <source>--connections takes a number from 1 to 16</source>
        <translation>--connections erwartet eine Zahl von 1 bis 16</translation>
    </message>
    <message>
        <source>--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. 100/s, or off</source>
        <translation>--rate erwartet N/s, N/m oder N/h (Nachrichten pro Sekunde, Minute oder Stunde), z. B. 100/s, oder off</translation>
    </message>
    <message>
        <source>--list-unsubscribe: “%1” is not a valid e-mail address</source>
        <translation>--list-unsubscribe: „%1“ ist keine gültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Error in field &quot;%1&quot;: %2
</source>
        <translation>Fehler im Feld „%1“: %2
</translation>
    </message>
    <message>
        <source>Options saved.
</source>
        <translation>Optionen gespeichert.
</translation>
    </message>
    <message>
        <source>show or change the sending and subscription options</source>
        <translation>die Versand- und Anmeldeoptionen anzeigen oder ändern</translation>
    </message>
    <message>
        <source>there is no one-click secret yet: set --one-click-url first</source>
        <translation>es gibt noch kein Geheimnis für die Abmeldung mit einem Klick: Setzen Sie zuerst --one-click-url</translation>
    </message>
    <message>
        <source>letterfall-cli options: unknown part “%1”; say show, set or unsubscribe-secret
Run “letterfall-cli options --help” for their options.
</source>
        <translation>letterfall-cli options: unbekannter Teil „%1“; möglich sind show, set oder unsubscribe-secret
„letterfall-cli options --help“ zeigt ihre Optionen.
</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Letterfall options</source>
        <translation>Letterfall-Optionen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The speed and throttling that the start sheet proposes for every run:</source>
        <translation>Tempo und Pausen, die der Startdialog für jeden Versand vorschlägt:</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Outgoing mail (SMTP) account</source>
        <translation>Konto für ausgehende E-Mails (SMTP)</translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation>SMTP</translation>
    </message>
    <message>
        <source>Subscription mailbox (POP3) account</source>
        <translation>Konto des Postfachs für Anmeldungen (POP3)</translation>
    </message>
    <message>
        <source>POP3</source>
        <translation>POP3</translation>
    </message>
    <message>
        <source>Requests by mail are recognised by these keywords, separated by &quot;;&quot;:</source>
        <translation>Anfragen per E-Mail werden an diesen Stichwörtern erkannt, getrennt durch „;“:</translation>
    </message>
    <message>
        <source>Su&amp;bscribe keywords:</source>
        <translation>Stichwörter für &amp;Anmeldungen:</translation>
    </message>
    <message>
        <source>Subscribe keywords</source>
        <translation>Stichwörter für Anmeldungen</translation>
    </message>
    <message>
        <source>&amp;Unsubscribe keywords:</source>
        <translation>Stichwörter für Ab&amp;meldungen:</translation>
    </message>
    <message>
        <source>Unsubscribe keywords</source>
        <translation>Stichwörter für Abmeldungen</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Anmeldungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The POP3 settings are not available here.</source>
        <translation>Die POP3-Einstellungen sind hier nicht verfügbar.</translation>
    </message>
    <message>
        <source>The options could not be saved</source>
        <translation>Die Optionen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error in field &quot;%1&quot;</source>
        <translation>Fehler im Feld „%1“</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Parallel connections to the SMTP server; the recipients keep their order.</source>
        <translation>Gleichzeitige Verbindungen zum SMTP-Server; die Empfänger behalten ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>C&amp;onnections:</source>
        <translation>&amp;Verbindungen:</translation>
    </message>
    <message>
        <source>At &amp;most</source>
        <translation>&amp;Höchstens</translation>
    </message>
    <message>
        <source>Rate limit</source>
        <translation>Höchstrate</translation>
    </message>
    <message>
        <source>Messages per period</source>
        <translation>Nachrichten je Zeitraum</translation>
    </message>
    <message>
        <source>Rate period</source>
        <translation>Zeitraum der Höchstrate</translation>
    </message>
    <message>
        <source>messages per second</source>
        <translation>Nachrichten pro Sekunde</translation>
    </message>
    <message>
        <source>messages per minute</source>
        <translation>Nachrichten pro Minute</translation>
    </message>
    <message>
        <source>messages per hour</source>
        <translation>Nachrichten pro Stunde</translation>
    </message>
    <message>
        <source>Rate limit:</source>
        <translation>Höchstrate:</translation>
    </message>
    <message>
        <source>&amp;One-click unsubscribe URL (https, with macros such as {RECIPIENTADDRESS} and {UNSUBSCRIBETOKEN}; empty: off):</source>
        <translation>Abmelde-&amp;URL mit einem Klick (https, mit Makros wie {RECIPIENTADDRESS} und {UNSUBSCRIBETOKEN}; leer: aus):</translation>
    </message>
    <message>
        <source>One-click unsubscribe URL</source>
        <translation>Abmelde-URL mit einem Klick</translation>
    </message>
</context>
<context>
    <name>OutgoingMessageBuilder</name>
    <message>
        <source>holds a space, a line break, an angle bracket or a control character</source>
        <translation>enthält ein Leerzeichen, einen Zeilenumbruch, eine spitze Klammer oder ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL must start with https://</source>
        <translation>die Abmelde-URL mit einem Klick muss mit https:// beginnen</translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL may hold only printable ASCII without spaces, quotes, commas and angle brackets (percent-encode them)</source>
        <translation>die Abmelde-URL mit einem Klick darf nur druckbares ASCII ohne Leerzeichen, Anführungszeichen, Kommas und spitze Klammern enthalten (kodieren Sie diese mit Prozentzeichen)</translation>
    </message>
    <message>
        <source>the one-click unsubscribe URL is longer than 400 characters</source>
        <translation>die Abmelde-URL mit einem Klick ist länger als 400 Zeichen</translation>
    </message>
    <message>
        <source>The group “%1” has no sender address</source>
        <translation>Die Gruppe „%1“ hat keine Absenderadresse</translation>
    </message>
    <message>
        <source>The sender address “%1” of the group “%2” %3</source>
        <translation>Die Absenderadresse „%1“ der Gruppe „%2“ %3</translation>
    </message>
    <message>
        <source>The recipient has no e-mail address</source>
        <translation>Der Empfänger hat keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The recipient address “%1” %2</source>
        <translation>Die Empfängeradresse „%1“ %2</translation>
    </message>
    <message>
        <source>Personal attachment “%1”: %2</source>
        <translation>Persönlicher Anhang „%1“: %2</translation>
    </message>
</context>
<context>
    <name>PasteArrivals</name>
    <message>
        <source>1 address was passed over: it is on the suppression list (File &gt; Suppression List shows it).</source>
        <translation>1 Adresse wurde übersprungen: Sie steht auf der Sperrliste (Datei &gt; Sperrliste zeigt sie).</translation>
    </message>
    <message>
        <source>%1 addresses were passed over: they are on the suppression list (File &gt; Suppression List shows them).</source>
        <translation>%1 Adressen wurden übersprungen: Sie stehen auf der Sperrliste (Datei &gt; Sperrliste zeigt sie).</translation>
    </message>
</context>
<context>
    <name>PersonalAttachmentDialog</name>
    <message>
        <source>Personal Attachment</source>
        <translation>Persönlicher Anhang</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>invoices/{MEMBERNO}.pdf</source>
        <translation>rechnungen/{MEMBERNO}.pdf</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen …</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Each recipient gets the file this path names once its macros are filled in. A relative path starts in the document&apos;s folder (%1), &quot;~/&quot; in your home folder. A &quot;*&quot; in the file name stands for any text: the first matching file by name is attached.</source>
        <translation>Jeder Empfänger erhält die Datei, die dieser Pfad nennt, sobald seine Makros ausgefüllt sind. Ein relativer Pfad beginnt im Ordner des Dokuments (%1), „~/“ in Ihrem Persönlichen Ordner. Ein „*“ im Dateinamen steht für beliebigen Text: Die erste passende Datei nach Namen wird angehängt.</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Insert a macro:</source>
        <translation>Makro einfügen:</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error in &quot;Path&quot;</source>
        <translation>Fehler in „Pfad“</translation>
    </message>
    <message>
        <source>Enter the path of each recipient&apos;s file, for example invoices/{MEMBERNO}.pdf.</source>
        <translation>Geben Sie den Pfad der Datei jedes Empfängers ein, zum Beispiel rechnungen/{MEMBERNO}.pdf.</translation>
    </message>
    <message>
        <source>A path with a &quot;..&quot; folder could lead anywhere, so it is not accepted. Choose the folder with Choose Folder… or write its full path.</source>
        <translation>Ein Pfad mit einem Ordner „..“ könnte überallhin führen und wird daher nicht angenommen. Wählen Sie den Ordner mit „Ordner wählen …“ oder schreiben Sie seinen vollständigen Pfad.</translation>
    </message>
    <message>
        <source>This path names a folder. Add the file name after the last &quot;/&quot;, for example {MEMBERNO}.pdf or *.pdf.</source>
        <translation>Dieser Pfad nennt einen Ordner. Fügen Sie den Dateinamen nach dem letzten „/“ an, zum Beispiel {MEMBERNO}.pdf oder *.pdf.</translation>
    </message>
</context>
<context>
    <name>PersonalAttachmentList</name>
    <message>
        <source>Personal attachments:</source>
        <translation>Persönliche Anhänge:</translation>
    </message>
    <message>
        <source>Personal attachments</source>
        <translation>Persönliche Anhänge</translation>
    </message>
    <message>
        <source>Paths of files that differ for every recipient, such as an invoice or a ticket</source>
        <translation>Pfade von Dateien, die für jeden Empfänger verschieden sind, etwa eine Rechnung oder eine Eintrittskarte</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Add a personal attachment</source>
        <translation>Einen persönlichen Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten …</translation>
    </message>
    <message>
        <source>Edit the personal attachment</source>
        <translation>Den persönlichen Anhang bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the personal attachment</source>
        <translation>Den persönlichen Anhang entfernen</translation>
    </message>
    <message>
        <source>Edit Personal Attachment</source>
        <translation>Persönlichen Anhang bearbeiten</translation>
    </message>
</context>
<context>
    <name>PersonalAttachments</name>
    <message>
        <source>The rule gives an empty path for this recipient.</source>
        <translation>Die Regel ergibt für diesen Empfänger einen leeren Pfad.</translation>
    </message>
    <message>
        <source>The rule holds a NUL character, which no path can hold.</source>
        <translation>Die Regel enthält ein NUL-Zeichen, das in keinem Pfad stehen kann.</translation>
    </message>
    <message>
        <source>The value of %1 holds a NUL character, which no path can hold.</source>
        <translation>Der Wert von %1 enthält ein NUL-Zeichen, das in keinem Pfad stehen kann.</translation>
    </message>
    <message>
        <source>The value “%1” of %2 holds a “/”, which could take the path into another folder.</source>
        <translation>Der Wert „%1“ von %2 enthält ein „/“, das den Pfad in einen anderen Ordner führen könnte.</translation>
    </message>
    <message>
        <source>A value of the rule is empty and leaves a folder or file name of the path empty.</source>
        <translation>Ein Wert der Regel ist leer und lässt einen Ordner- oder Dateinamen des Pfads leer.</translation>
    </message>
    <message>
        <source>A value of the rule makes the path component “%1”, which could take the path out of its folder.</source>
        <translation>Ein Wert der Regel ergibt den Pfadbestandteil „%1“, der den Pfad aus seinem Ordner herausführen könnte.</translation>
    </message>
    <message>
        <source>The path “%1” is outside the folder “%2” the rule names.</source>
        <translation>Der Pfad „%1“ liegt außerhalb des Ordners „%2“, den die Regel nennt.</translation>
    </message>
    <message>
        <source>No file in the folder “%1” matches “%2”.</source>
        <translation>Keine Datei im Ordner „%1“ passt zu „%2“.</translation>
    </message>
    <message>
        <source>There is no file “%1”.</source>
        <translation>Es gibt keine Datei „%1“.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be looked up: %2.</source>
        <translation>Die Datei „%1“ kann nicht gefunden werden: %2.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>“%1” is not an ordinary file.</source>
        <translation>„%1“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The file “%1” cannot be read: %2.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>“%1” is %2 MB, more than the %3 MB a message may carry; it is not read.</source>
        <translation>„%1“ ist %2 MB groß, mehr als die %3 MB, die eine Nachricht tragen darf; die Datei wird nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>Pop3Client</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>the greeting</source>
        <translation>die Begrüßung</translation>
    </message>
    <message>
        <source>The request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 is larger than the limit of %4; the session was ended</source>
        <translation>Die Antwort von %1:%2 auf %3 ist größer als die Grenze von %4; die Sitzung wurde beendet</translation>
    </message>
    <message>
        <source>The server sent an overlong line</source>
        <translation>Der Server hat eine überlange Zeile gesendet</translation>
    </message>
    <message>
        <source>The server sent something that is not a POP3 reply</source>
        <translation>Der Server hat etwas gesendet, das keine POP3-Antwort ist</translation>
    </message>
    <message>
        <source>The server refused the session: %1</source>
        <translation>Der Server hat die Sitzung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server refused the user name: %1</source>
        <translation>Der Server hat den Benutzernamen abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server refused the login: %1</source>
        <translation>Der Server hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server refused STAT: %1</source>
        <translation>Der Server hat STAT abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server&apos;s STAT reply cannot be read</source>
        <translation>Die STAT-Antwort des Servers kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The server refused STARTTLS (STLS): %1. Choose SSL/TLS or no encryption in the POP3 settings</source>
        <translation>Der Server hat STARTTLS (STLS) abgelehnt: %1. Wählen Sie in den POP3-Einstellungen SSL/TLS oder keine Verschlüsselung</translation>
    </message>
    <message>
        <source>The server cannot identify its messages (UIDL): %1</source>
        <translation>Der Server kann seine Nachrichten nicht kennzeichnen (UIDL): %1</translation>
    </message>
    <message>
        <source>The server refused message %1: %2</source>
        <translation>Der Server hat Nachricht %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The server refused to delete message %1: %2</source>
        <translation>Der Server hat das Löschen von Nachricht %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>The server sent a reply nobody asked for</source>
        <translation>Der Server hat eine Antwort gesendet, nach der niemand gefragt hat</translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 stopped halfway: nothing more came within %4 seconds</source>
        <translation>Die Antwort von %1:%2 auf %3 brach mittendrin ab: Innerhalb von %4 Sekunden kam nichts mehr</translation>
    </message>
    <message>
        <source>The reply of %1:%2 to %3 was not complete within the limit of %4 seconds; the session was ended</source>
        <translation>Die Antwort von %1:%2 auf %3 war nicht innerhalb der Grenze von %4 Sekunden vollständig; die Sitzung wurde beendet</translation>
    </message>
    <message>
        <source>The password would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, or confirm there that this server may receive the password in clear text.</source>
        <translation>Das Passwort ginge unverschlüsselt an %1. Wählen Sie in den POP3-Einstellungen SSL oder STARTTLS, oder bestätigen Sie dort, dass dieser Server das Passwort im Klartext erhalten darf.</translation>
    </message>
    <message>
        <source>The access token would go to %1 unencrypted. Choose SSL or STARTTLS in the POP3 settings, or confirm there that this server may receive it in clear text.</source>
        <translation>Das Zugriffstoken ginge unverschlüsselt an %1. Wählen Sie in den POP3-Einstellungen SSL oder STARTTLS, oder bestätigen Sie dort, dass dieser Server es im Klartext erhalten darf.</translation>
    </message>
    <message>
        <source>The server refused the access token: %1</source>
        <translation>Der Server hat das Zugriffstoken abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server refused the login: %1 (%2)</source>
        <translation>Der Server hat die Anmeldung abgelehnt: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Pop3ConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation>Der Test wurde abgebrochen</translation>
    </message>
    <message>
        <source>Logging in as %1 ...</source>
        <translation>Anmeldung als %1 …</translation>
    </message>
    <message>
        <source>Counting the messages ...</source>
        <translation>Nachrichten werden gezählt …</translation>
    </message>
    <message numerus="yes">
        <source>Connected and logged in to %1: the mailbox holds %n message(s).</source>
        <translation>
            <numerusform>Verbunden und bei %1 angemeldet: Das Postfach enthält %n Nachricht.</numerusform>
            <numerusform>Verbunden und bei %1 angemeldet: Das Postfach enthält %n Nachrichten.</numerusform>
        </translation>
    </message>
    <message>
        <source>TLS could not be started with %1:%2</source>
        <translation>TLS konnte mit %1:%2 nicht gestartet werden</translation>
    </message>
    <message>
        <source>The connection to %1:%2 ended unexpectedly</source>
        <translation>Die Verbindung zu %1:%2 wurde unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>Pop3Reader</name>
    <message>
        <source>The POP3 session was aborted</source>
        <translation>Die POP3-Sitzung wurde abgebrochen</translation>
    </message>
    <message>
        <source>TLS could not be started with %1:%2</source>
        <translation>TLS konnte mit %1:%2 nicht gestartet werden</translation>
    </message>
    <message>
        <source>; nothing was deleted</source>
        <translation>; es wurde nichts gelöscht</translation>
    </message>
    <message>
        <source>the POP3 mailbox</source>
        <translation>das POP3-Postfach</translation>
    </message>
</context>
<context>
    <name>Pop3RequestsPage</name>
    <message>
        <source>POP3 mailbox</source>
        <translation>POP3-Postfach</translation>
    </message>
    <message>
        <source>Request keywords</source>
        <translation>Stichwörter für Anfragen</translation>
    </message>
    <message>
        <source>Unsubscribe requests disable the recipients</source>
        <translation>Abmeldeanfragen deaktivieren die Empfänger</translation>
    </message>
    <message>
        <source>Unsubscribe requests remove the recipients</source>
        <translation>Abmeldeanfragen entfernen die Empfänger</translation>
    </message>
    <message>
        <source>POP3 mailbox:</source>
        <translation>POP3-Postfach:</translation>
    </message>
    <message>
        <source>Subscribe keywords: %1
Unsubscribe keywords: %2</source>
        <translation>Stichwörter für Anmeldungen: %1
Stichwörter für Abmeldungen: %2</translation>
    </message>
    <message>
        <source>Error in field &quot;POP3 Settings&quot;</source>
        <translation>Fehler im Feld „POP3-Einstellungen“</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern …</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>You must set POP3 settings before you can continue!

Press the Change button to modify POP3 settings.</source>
        <translation>Sie müssen die POP3-Einstellungen festlegen, bevor Sie fortfahren können!

Klicken Sie auf „Ändern“, um die POP3-Einstellungen zu bearbeiten.</translation>
    </message>
    <message>
        <source>Soft bounces in a row before an address counts as a hard bounce:</source>
        <translation>Weiche Rückläufer in Folge, bevor eine Adresse als harter Rückläufer gilt:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>A hard bounce (unknown user or domain) disables the recipient at once; soft ones (a full mailbox, a busy server) only count until this many came with no delivery between them</source>
        <translation>Ein harter Rückläufer (unbekannter Benutzer oder unbekannte Domain) deaktiviert den Empfänger sofort; weiche (ein volles Postfach, ein ausgelasteter Server) werden nur gezählt, bis so viele ohne Zustellung dazwischen eingegangen sind</translation>
    </message>
</context>
<context>
    <name>Pop3Settings</name>
    <message>
        <source>Not set yet. Press the Change button to set POP3 settings.</source>
        <translation>Noch nicht eingerichtet. Klicken Sie auf „Ändern“, um die POP3-Einstellungen festzulegen.</translation>
    </message>
</context>
<context>
    <name>Pop3SettingsCheck</name>
    <message>
        <source>Standard SSL port is 995</source>
        <translation>Der übliche SSL-Port ist 995</translation>
    </message>
    <message>
        <source>Standard POP3 port is 110</source>
        <translation>Der übliche POP3-Port ist 110</translation>
    </message>
    <message>
        <source>You selected the standard SSL port 995, where the connection is encrypted from the first byte, but chose STARTTLS, which starts unencrypted and is used on port 110!</source>
        <translation>Sie haben den üblichen SSL-Port 995 gewählt, auf dem die Verbindung vom ersten Byte an verschlüsselt ist, aber STARTTLS eingestellt, das unverschlüsselt beginnt und auf Port 110 verwendet wird!</translation>
    </message>
    <message>
        <source>Enable SSL</source>
        <translation>SSL aktivieren</translation>
    </message>
    <message>
        <source>Leave STARTTLS</source>
        <translation>STARTTLS beibehalten</translation>
    </message>
    <message>
        <source>You selected the standard SSL port 995 usually used for an encrypted connection but did not enable SSL encryption!</source>
        <translation>Sie haben den üblichen SSL-Port 995 gewählt, der meist für verschlüsselte Verbindungen dient, aber die SSL-Verschlüsselung nicht aktiviert!</translation>
    </message>
    <message>
        <source>Leave NO SSL</source>
        <translation>Ohne SSL fortfahren</translation>
    </message>
    <message>
        <source>You selected the standard POP3 port 110 usually used for a non-encrypted connection but enabled SSL encryption!</source>
        <translation>Sie haben den üblichen POP3-Port 110 gewählt, der meist für unverschlüsselte Verbindungen dient, aber die SSL-Verschlüsselung aktiviert!</translation>
    </message>
    <message>
        <source>Disable SSL</source>
        <translation>SSL deaktivieren</translation>
    </message>
    <message>
        <source>Leave SSL</source>
        <translation>SSL beibehalten</translation>
    </message>
    <message>
        <source>With no encryption the password goes to %1 in clear text, readable by anyone on the way. Enable SSL, or confirm that this server may receive the password unencrypted.</source>
        <translation>Ohne Verschlüsselung geht das Passwort im Klartext an %1 und ist für jeden auf dem Weg lesbar. Aktivieren Sie SSL oder bestätigen Sie, dass dieser Server das Passwort unverschlüsselt erhalten darf.</translation>
    </message>
    <message>
        <source>Send Unencrypted</source>
        <translation>Unverschlüsselt senden</translation>
    </message>
    <message>
        <source>Warning for field &quot;Authentication&quot;</source>
        <translation>Warnung zum Feld „Anmeldung“</translation>
    </message>
</context>
<context>
    <name>Pop3SettingsCommand</name>
    <message>
        <source>on: TLS from the start; starttls: TLS started with STLS on the plain port; off: none</source>
        <translation>on: TLS von Anfang an; starttls: TLS, mit STLS auf dem unverschlüsselten Port gestartet; off: keine</translation>
    </message>
    <message>
        <source>on: delete the messages that were requests from the server</source>
        <translation>on: die Nachrichten, die Anfragen waren, vom Server löschen</translation>
    </message>
    <message>
        <source>read the password from standard input (one line); it goes to the same place as the SMTP password (the system keyring, or a private file)</source>
        <translation>das Passwort von der Standardeingabe lesen (eine Zeile); es wird am selben Ort aufbewahrt wie das SMTP-Passwort (im Schlüsselbund des Systems oder in einer privaten Datei)</translation>
    </message>
    <message>
        <source>keep port 995 without SSL or port 110 with SSL instead of being warned</source>
        <translation>Port 995 ohne SSL oder Port 110 mit SSL beibehalten, statt gewarnt zu werden</translation>
    </message>
    <message>
        <source>Without options it prints the POP3 mailbox the subscribe command reads (never the password). Options change it: those not given keep their stored values. The settings are checked as in the POP3 settings dialog; nothing is stored when a check fails.</source>
        <translation>Ohne Optionen gibt der Befehl das POP3-Postfach aus, das der Befehl subscribe liest (nie das Passwort). Optionen ändern es: Nicht angegebene behalten ihre gespeicherten Werte. Die Einstellungen werden wie im Dialog „POP3-Einstellungen“ geprüft; schlägt eine Prüfung fehl, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Summary: </source>
        <translation>Zusammenfassung: </translation>
    </message>
    <message>
        <source>Host: </source>
        <translation>Server: </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>SSL: </source>
        <translation>SSL: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Delete handled messages: </source>
        <translation>Bearbeitete Nachrichten löschen: </translation>
    </message>
    <message>
        <source>Trusted certificate: </source>
        <translation>Vertrauenswürdiges Zertifikat: </translation>
    </message>
    <message>
        <source>none (the system&apos;s trust store decides)</source>
        <translation>keines (der Zertifikatsspeicher des Systems entscheidet)</translation>
    </message>
    <message>
        <source>Give --ssl %1 to %2 it, or --keep-encryption to leave it as it is.
</source>
        <translation>Geben Sie --ssl %1 an, um SSL zu %2, oder --keep-encryption, um es so zu lassen.
</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>POP3 settings saved: </source>
        <translation>POP3-Einstellungen gespeichert: </translation>
    </message>
    <message>
        <source>Still to give before the mailbox can be read: %1.
</source>
        <translation>Noch anzugeben, bevor das Postfach gelesen werden kann: %1.
</translation>
    </message>
    <message>
        <source>confirm that the password may go unencrypted to this host (kept for the host from then on)</source>
        <translation>bestätigen, dass das Passwort unverschlüsselt an diesen Server gehen darf (gilt danach dauerhaft für diesen Server)</translation>
    </message>
    <message>
        <source>Give --ssl on or --ssl starttls to encrypt the connection, or --allow-plaintext-auth to send the password unencrypted to this host.
</source>
        <translation>Geben Sie --ssl on oder --ssl starttls an, um die Verbindung zu verschlüsseln, oder --allow-plaintext-auth, um das Passwort unverschlüsselt an diesen Server zu senden.
</translation>
    </message>
</context>
<context>
    <name>Pop3SettingsDialog</name>
    <message>
        <source>POP3 Settings</source>
        <translation>POP3-Einstellungen</translation>
    </message>
    <message>
        <source>POP3 mailbox for subscription requests</source>
        <translation>POP3-Postfach für Anmeldeanfragen</translation>
    </message>
    <message>
        <source>pop.example.org</source>
        <translation>pop.example.org</translation>
    </message>
    <message>
        <source>&amp;Delete handled requests from the server</source>
        <translation>Bearbeitete Anfragen vom Server &amp;löschen</translation>
    </message>
    <message>
        <source>Delete handled requests from the server</source>
        <translation>Bearbeitete Anfragen vom Server löschen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>The POP3 settings could not be saved</source>
        <translation>Die POP3-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1

Check the host, port, encryption, user and password.</source>
        <translation>%1

Prüfen Sie Server, Port, Verschlüsselung, Benutzer und Passwort.</translation>
    </message>
    <message>
        <source>Request keywords</source>
        <translation>Stichwörter für Anfragen</translation>
    </message>
    <message>
        <source>Requests are mails holding a subscribe keyword (%1) or an unsubscribe keyword (%2); the Options window changes them.</source>
        <translation>Anfragen sind E-Mails mit einem Stichwort für Anmeldungen (%1) oder Abmeldungen (%2); das Fenster „Optionen“ ändert sie.</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Cancel &amp;Test</source>
        <translation>Test &amp;abbrechen</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Test abbrechen</translation>
    </message>
    <message>
        <source>T&amp;rust Certificate...</source>
        <translation>Zertifikat &amp;vertrauen …</translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation>Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>The trusted certificate could not be saved</source>
        <translation>Das vertrauenswürdige Zertifikat konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1.

Make sure your configuration folder can be written, and test again.</source>
        <translation>%1.

Stellen Sie sicher, dass Ihr Konfigurationsordner beschreibbar ist, und testen Sie erneut.</translation>
    </message>
</context>
<context>
    <name>Pop3SubscriptionResult</name>
    <message>
        <source>POP3 server connection failed</source>
        <translation>Verbindung zum POP3-Server fehlgeschlagen</translation>
    </message>
    <message>
        <source>The total number of processed records is: %1</source>
        <translation>Gesamtzahl der verarbeiteten Einträge: %1</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Put on the suppression list: %1</source>
        <translation>Auf die Sperrliste gesetzt: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n address(es) in delivery reports: see the bounce report.</source>
        <translation>
            <numerusform>%n Adresse in Zustellberichten: siehe den Rückläuferbericht.</numerusform>
            <numerusform>%n Adressen in Zustellberichten: siehe den Rückläuferbericht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pop3SubscriptionRun</name>
    <message>
        <source>Importing</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source> from [%1]</source>
        <translation> aus [%1]</translation>
    </message>
    <message>
        <source>Downloading messages</source>
        <translation>Nachrichten werden heruntergeladen</translation>
    </message>
    <message>
        <source>The server cannot identify its messages (no UIDL), so the requests were left in the mailbox</source>
        <translation>Der Server kann seine Nachrichten nicht kennzeichnen (kein UIDL), daher blieben die Anfragen im Postfach</translation>
    </message>
    <message>
        <source>The requests could not be deleted from the mailbox: %1</source>
        <translation>Die Anfragen konnten nicht aus dem Postfach gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Analyzing subscribe requests</source>
        <translation>Anmeldeanfragen werden ausgewertet</translation>
    </message>
    <message>
        <source>Analyzing unsubscribe requests</source>
        <translation>Abmeldeanfragen werden ausgewertet</translation>
    </message>
</context>
<context>
    <name>PreviewCommand</name>
    <message>
        <source>one numbered .eml file per message into DIR (group, recipient and subject in the name)</source>
        <translation>eine nummerierte .eml-Datei je Nachricht in DIR (Gruppe, Empfänger und Betreff im Namen)</translation>
    </message>
    <message>
        <source>all messages into one mbox FILE</source>
        <translation>alle Nachrichten in eine mbox-Datei FILE</translation>
    </message>
    <message>
        <source>at most N messages</source>
        <translation>höchstens N Nachrichten</translation>
    </message>
    <message>
        <source>add List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt; (default: the setting listUnsubscribeAddress; &quot;&quot; for none)</source>
        <translation>List-Unsubscribe: &lt;mailto:ADDRESS?subject=unsubscribe&gt; hinzufügen (Standard: die Einstellung listUnsubscribeAddress; &quot;&quot; für keine)</translation>
    </message>
    <message>
        <source>only the enabled group of that name</source>
        <translation>nur die aktive Gruppe dieses Namens</translation>
    </message>
    <message>
        <source>Merges every enabled letter for every enabled recipient of every enabled group, in sending order, and writes each message exactly as it would go to the server: one .eml file each into DIR, or all of them into one mbox FILE. No server is needed.</source>
        <translation>Führt jede aktive Nachricht für jeden aktiven Empfänger jeder aktiven Gruppe in Versandreihenfolge zusammen und schreibt jede Nachricht genau so, wie sie an den Server ginge: je eine .eml-Datei in DIR oder alle zusammen in eine mbox-Datei FILE. Es wird kein Server gebraucht.</translation>
    </message>
    <message>
        <source>Exit status: 0 success, 1 the document or a letter body is damaged, 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg, 1 das Dokument oder ein Nachrichtentext ist beschädigt, 2 Fehler.</translation>
    </message>
    <message>
        <source>ddd MMM d hh:mm:ss yyyy</source>
        <translation>ddd MMM d hh:mm:ss yyyy</translation>
    </message>
    <message>
        <source>give exactly one of --out DIR and --mbox FILE</source>
        <translation>geben Sie genau eine der Optionen --out DIR und --mbox FILE an</translation>
    </message>
    <message>
        <source>the document has no enabled group named “%1”</source>
        <translation>das Dokument hat keine aktive Gruppe namens „%1“</translation>
    </message>
    <message>
        <source>letterfall-cli preview: cannot create the folder “%1”
</source>
        <translation>letterfall-cli preview: Der Ordner „%1“ kann nicht angelegt werden
</translation>
    </message>
    <message>
        <source>letterfall-cli preview: cannot write “%1”: %2
</source>
        <translation>letterfall-cli preview: „%1“ kann nicht geschrieben werden: %2
</translation>
    </message>
    <message>
        <source>warning: not written: %1
</source>
        <translation>Warnung: nicht geschrieben: %1
</translation>
    </message>
    <message>
        <source>%1 message(s) written to %2
</source>
        <translation>%1 Nachricht(en) nach %2 geschrieben
</translation>
    </message>
    <message>
        <source>warning: a letter&apos;s body could not be read; its messages have an empty text
</source>
        <translation>Warnung: Der Text einer Nachricht konnte nicht gelesen werden; ihre Nachrichten haben einen leeren Text
</translation>
    </message>
    <message>
        <source>Write the messages a run would send to .eml files or an mbox</source>
        <translation>Die Nachrichten eines Versands in .eml-Dateien oder eine mbox schreiben</translation>
    </message>
    <message>
        <source>write a message whose personal attachment is missing without it, as send --without-missing-attachments sends it (by default it is not written)</source>
        <translation>eine Nachricht, deren persönlicher Anhang fehlt, ohne ihn schreiben, wie send --without-missing-attachments sie sendet (standardmäßig wird sie nicht geschrieben)</translation>
    </message>
    <message>
        <source>warning: written without it: %1
</source>
        <translation>Warnung: ohne ihn geschrieben: %1
</translation>
    </message>
</context>
<context>
    <name>ProviderRefusal</name>
    <message>
        <source>The account does not allow sending with OAuth 2.0 (SMTP AUTH): its administrator must enable authenticated SMTP for the mailbox.</source>
        <translation>Das Konto erlaubt kein Senden mit OAuth 2.0 (SMTP AUTH): Sein Administrator muss authentifiziertes SMTP für das Postfach aktivieren.</translation>
    </message>
    <message>
        <source>This server no longer accepts a password: choose OAuth 2.0 in the settings and sign in with the account.</source>
        <translation>Dieser Server nimmt kein Passwort mehr an: Wählen Sie in den Einstellungen OAuth 2.0 und melden Sie sich mit dem Konto an.</translation>
    </message>
    <message>
        <source>This account does not accept its password here: choose OAuth 2.0 in the settings and sign in, or create an app password in the account&apos;s security settings and enter it as the password.</source>
        <translation>Dieses Konto nimmt sein Passwort hier nicht an: Wählen Sie in den Einstellungen OAuth 2.0 und melden Sie sich an, oder erstellen Sie in den Sicherheitseinstellungen des Kontos ein App-Kennwort und geben Sie es als Passwort ein.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern …</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
</context>
<context>
    <name>RecipientExporter</name>
    <message>
        <source>Exporting completed successfully</source>
        <translation>Export erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Nothing to export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>Exporting aborted by user</source>
        <translation>Export vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Exporting failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>There are no eligible recipients to export!</source>
        <translation>Es gibt keine passenden Empfänger für den Export!</translation>
    </message>
    <message>
        <source>The total number of exported recipients is: %1</source>
        <translation>Gesamtzahl der exportierten Empfänger: %1</translation>
    </message>
    <message>
        <source>Cannot create “%1”: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Values whose tabs or line breaks were written as spaces: %1</source>
        <translation>Werte, deren Tabulatoren oder Zeilenumbrüche als Leerzeichen geschrieben wurden: %1</translation>
    </message>
</context>
<context>
    <name>RecipientListModel</name>
    <message>
        <source>Search text in the list of recipients</source>
        <translation>Text in der Empfängerliste suchen</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Noch nicht gesendet</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>SaslLogin</name>
    <message>
        <source>the access token was refused: it has expired or was revoked</source>
        <translation>das Zugriffstoken wurde abgelehnt: Es ist abgelaufen oder wurde widerrufen</translation>
    </message>
    <message>
        <source>the access token does not allow access to mail</source>
        <translation>das Zugriffstoken erlaubt keinen Zugriff auf E-Mails</translation>
    </message>
    <message>
        <source>the access token does not allow access to mail (it needs the scope %1): sign in again with that scope</source>
        <translation>das Zugriffstoken erlaubt keinen Zugriff auf E-Mails (es braucht den Bereich %1): Melden Sie sich mit diesem Bereich erneut an</translation>
    </message>
    <message>
        <source>the server did not accept the access token or the user name with it</source>
        <translation>der Server hat das Zugriffstoken oder den zugehörigen Benutzernamen nicht angenommen</translation>
    </message>
    <message>
        <source>the server refused the access token</source>
        <translation>der Server hat das Zugriffstoken abgelehnt</translation>
    </message>
    <message>
        <source>the server refused the access token (status %1)</source>
        <translation>der Server hat das Zugriffstoken abgelehnt (Status %1)</translation>
    </message>
</context>
<context>
    <name>SendCommands</name>
    <message>
        <source>when some recipients were sent already, send only to the others</source>
        <translation>wenn einige Empfänger die Nachricht schon erhalten haben, nur an die übrigen senden</translation>
    </message>
    <message>
        <source>when some recipients were sent already, reset every status and send to all (on a terminal you are asked; otherwise one of the two is required)</source>
        <translation>wenn einige Empfänger die Nachricht schon erhalten haben, jeden Status zurücksetzen und an alle senden (im Terminal wird gefragt; sonst ist eine der beiden Optionen erforderlich)</translation>
    </message>
    <message>
        <source>0 to 100; the delay between messages is (100 - N) / 10 seconds (default: the options&apos; speed, 100 = no delay)</source>
        <translation>0 bis 100; die Pause zwischen Nachrichten beträgt (100 - N) / 10 Sekunden (Standard: das Tempo der Optionen, 100 = keine Pause)</translation>
    </message>
    <message>
        <source>the delay between messages directly (0.1 s steps)</source>
        <translation>die Pause zwischen Nachrichten direkt (in Schritten von 0,1 s)</translation>
    </message>
    <message>
        <source>default: the options</source>
        <translation>Standard: die Optionen</translation>
    </message>
    <message>
        <source>send over N parallel SMTP connections, 1 to 16, sharing one queue in the usual order (default: the options, 1)</source>
        <translation>über N gleichzeitige SMTP-Verbindungen senden, 1 bis 16, die sich eine Warteschlange in der üblichen Reihenfolge teilen (Standard: die Optionen, 1)</translation>
    </message>
    <message>
        <source>at most N messages per second (s), minute (m) or hour (h) over all connections, spread evenly, e.g. 100/s or 500/h; &quot;off&quot;: no limit (default: the options)</source>
        <translation>höchstens N Nachrichten pro Sekunde (s), Minute (m) oder Stunde (h) über alle Verbindungen, gleichmäßig verteilt, z. B. 100/s oder 500/h; &quot;off&quot;: keine Grenze (Standard: die Optionen)</translation>
    </message>
    <message>
        <source>save DOC after every N recipients (0: only at the end; default: every 100, less often when saving a large DOC would take more than a tenth of the run); every status is also written ahead to DOC.journal at once, so nothing is lost</source>
        <translation>DOC nach jeweils N Empfängern speichern (0: nur am Ende; Standard: alle 100, seltener, wenn das Speichern eines großen DOC mehr als ein Zehntel des Versands dauern würde); jeder Status wird außerdem sofort vorab in DOC.journal geschrieben, damit nichts verloren geht</translation>
    </message>
    <message>
        <source>do not ask before sending on a terminal</source>
        <translation>im Terminal vor dem Versand nicht nachfragen</translation>
    </message>
    <message>
        <source>only check DOC before a run and list what blocks it (exit status 1) and what to look at; nothing is sent or changed</source>
        <translation>DOC nur vor einem Versand prüfen und auflisten, was ihn verhindert (Rückgabewert 1) und was zu beachten ist; es wird nichts gesendet oder geändert</translation>
    </message>
    <message>
        <source>Sends every enabled letter to every enabled recipient of every enabled group of DOC over the stored SMTP account (letterfall-cli settings smtp), and writes each recipient&apos;s status back into DOC.</source>
        <translation>Sendet jede aktive Nachricht an jeden aktiven Empfänger jeder aktiven Gruppe von DOC über das gespeicherte SMTP-Konto (letterfall-cli settings smtp) und schreibt den Status jedes Empfängers zurück in DOC.</translation>
    </message>
    <message>
        <source>Ctrl-C cancels the run like the Cancel button. Exit status: 0 finished (or nothing to send), 1 failed (also when the check before the run finds what blocks it), 130 cancelled, 2 usage or file errors.</source>
        <translation>Strg+C bricht den Versand ab wie die Schaltfläche „Abbrechen“. Rückgabewert: 0 beendet (oder nichts zu senden), 1 fehlgeschlagen (auch wenn die Prüfung vor dem Versand etwas findet, das ihn verhindert), 130 abgebrochen, 2 Aufruf- oder Dateifehler.</translation>
    </message>
    <message>
        <source>Resets the delivery status of every enabled recipient of every enabled group to &quot;not sent&quot; and saves DOC when something changed.</source>
        <translation>Setzt den Zustellstatus jedes aktiven Empfängers jeder aktiven Gruppe auf &quot;nicht gesendet&quot; zurück und speichert DOC, wenn sich etwas geändert hat.</translation>
    </message>
    <message>
        <source>--continue and --anew exclude each other</source>
        <translation>--continue und --anew schließen einander aus</translation>
    </message>
    <message>
        <source>--speed and --delay exclude each other</source>
        <translation>--speed und --delay schließen einander aus</translation>
    </message>
    <message>
        <source>--speed takes a number from 0 to 100</source>
        <translation>--speed erwartet eine Zahl von 0 bis 100</translation>
    </message>
    <message>
        <source>--delay takes a number of seconds</source>
        <translation>--delay erwartet eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>--save-every takes a number (0: only at the end)</source>
        <translation>--save-every erwartet eine Zahl (0: nur am Ende)</translation>
    </message>
    <message>
        <source>--connections takes a number from 1 to 16</source>
        <translation>--connections erwartet eine Zahl von 1 bis 16</translation>
    </message>
    <message>
        <source>--rate takes N/s, N/m or N/h (messages per second, minute or hour), e.g. 100/s, or off</source>
        <translation>--rate erwartet N/s, N/m oder N/h (Nachrichten pro Sekunde, Minute oder Stunde), z. B. 100/s, oder off</translation>
    </message>
    <message>
        <source>--throttle takes COUNT:PAUSE with s, m or h, e.g. 100:5m, or off</source>
        <translation>--throttle erwartet ANZAHL:PAUSE mit s, m oder h, z. B. 100:5m, oder off</translation>
    </message>
    <message>
        <source>blocks the run: </source>
        <translation>verhindert den Versand: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Nothing found that would stop the run.
</source>
        <translation>Nichts gefunden, was den Versand verhindern würde.
</translation>
    </message>
    <message>
        <source>the SMTP settings are not complete; give “letterfall-cli settings smtp” %1</source>
        <translation>die SMTP-Einstellungen sind unvollständig; geben Sie „letterfall-cli settings smtp“ %1 an</translation>
    </message>
    <message>
        <source>letterfall-cli send: blocks the run: </source>
        <translation>letterfall-cli send: verhindert den Versand: </translation>
    </message>
    <message>
        <source>letterfall-cli send: warning: </source>
        <translation>letterfall-cli send: Warnung: </translation>
    </message>
    <message>
        <source>nothing was sent; correct what blocks the run in “%1” and send again</source>
        <translation>es wurde nichts gesendet; beheben Sie in „%1“, was den Versand verhindert, und senden Sie erneut</translation>
    </message>
    <message>
        <source>Send “%1” through %2? [y/N] </source>
        <translation>„%1“ über %2 senden? [y/N] </translation>
    </message>
    <message>
        <source>Nothing sent.
</source>
        <translation>Nichts gesendet.
</translation>
    </message>
    <message>
        <source>some recipients were sent already: say --continue or --anew</source>
        <translation>einige Empfänger haben die Nachricht schon erhalten: Geben Sie --continue oder --anew an</translation>
    </message>
    <message>
        <source>Nothing to send
There are no available recipients and messages!
</source>
        <translation>Nichts zu senden
Es gibt keine verfügbaren Empfänger und Nachrichten!
</translation>
    </message>
    <message>
        <source>the run ended without a result</source>
        <translation>der Versand endete ohne Ergebnis</translation>
    </message>
    <message>
        <source>  of them sent in an earlier run: %1
</source>
        <translation>  davon in einem früheren Versand gesendet: %1
</translation>
    </message>
    <message>
        <source>Server: </source>
        <translation>Server: </translation>
    </message>
    <message>
        <source>To trust exactly this certificate for this server: letterfall-cli settings smtp --trust-fingerprint %1
</source>
        <translation>Um genau diesem Zertifikat für diesen Server zu vertrauen: letterfall-cli settings smtp --trust-fingerprint %1
</translation>
    </message>
    <message>
        <source>Failed: %1 (%2): %3
</source>
        <translation>Fehlgeschlagen: %1 (%2): %3
</translation>
    </message>
    <message>
        <source>Reset %1 status(es).
</source>
        <translation>%1 Status zurückgesetzt.
</translation>
    </message>
    <message>
        <source>send the document&apos;s letters to its recipients</source>
        <translation>die Nachrichten des Dokuments an seine Empfänger senden</translation>
    </message>
    <message>
        <source>reset every recipient&apos;s delivery status</source>
        <translation>den Zustellstatus jedes Empfängers zurücksetzen</translation>
    </message>
    <message>
        <source>send a message whose personal attachment is missing (or cannot be read) without it; by default its recipient is not sent and is marked failed with the reason</source>
        <translation>eine Nachricht, deren persönlicher Anhang fehlt (oder nicht lesbar ist), ohne ihn senden; standardmäßig wird an ihren Empfänger nicht gesendet und er wird mit dem Grund als fehlgeschlagen markiert</translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli send: %n message(s) go without their missing personal attachment (--without-missing-attachments)
</source>
        <translation>
            <numerusform>letterfall-cli send: %n Nachricht geht ohne ihren fehlenden persönlichen Anhang (--without-missing-attachments)
</numerusform>
            <numerusform>letterfall-cli send: %n Nachrichten gehen ohne ihren fehlenden persönlichen Anhang (--without-missing-attachments)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letterfall-cli send: %n message(s) whose personal attachment is missing will not be sent and their recipients marked failed; --without-missing-attachments sends them without it
</source>
        <translation>
            <numerusform>letterfall-cli send: %n Nachricht, deren persönlicher Anhang fehlt, wird nicht gesendet und ihr Empfänger als fehlgeschlagen markiert; --without-missing-attachments sendet sie ohne ihn
</numerusform>
            <numerusform>letterfall-cli send: %n Nachrichten, deren persönlicher Anhang fehlt, werden nicht gesendet und ihre Empfänger als fehlgeschlagen markiert; --without-missing-attachments sendet sie ohne ihn
</numerusform>
        </translation>
    </message>
    <message>
        <source>send although the one-click unsubscribe secret cannot be read: the messages go without the one-click List-Unsubscribe header; by default nothing is sent then</source>
        <translation>auch senden, wenn das Geheimnis für die Abmeldung mit einem Klick nicht gelesen werden kann: Die Nachrichten gehen dann ohne die List-Unsubscribe-Kopfzeile für die Abmeldung mit einem Klick; standardmäßig wird in diesem Fall nichts gesendet</translation>
    </message>
    <message>
        <source>nothing was sent; make the one-click unsubscribe secret readable, or give --without-one-click-unsubscribe to send without the one-click header</source>
        <translation>es wurde nichts gesendet; machen Sie das Geheimnis für die Abmeldung mit einem Klick lesbar oder geben Sie --without-one-click-unsubscribe an, um ohne die Kopfzeile für die Abmeldung mit einem Klick zu senden</translation>
    </message>
    <message>
        <source>every recipient was sent already: say --anew to send to all again</source>
        <translation>jeder Empfänger hat die Nachricht schon erhalten: Geben Sie --anew an, um erneut an alle zu senden</translation>
    </message>
    <message>
        <source>Every recipient was sent already; nothing was sent (--anew sends to all again).
</source>
        <translation>Jeder Empfänger hat die Nachricht schon erhalten; es wurde nichts gesendet (--anew sendet erneut an alle).
</translation>
    </message>
    <message>
        <source>Stopped: %1
</source>
        <translation>Angehalten: %1
</translation>
    </message>
</context>
<context>
    <name>SendTestMessageDialog</name>
    <message>
        <source>Send a Test Message</source>
        <translation>Testnachricht senden</translation>
    </message>
    <message>
        <source>Send a test message</source>
        <translation>Eine Testnachricht senden</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>The letter, merged for the recipient below, goes only to the address you enter, through the SMTP account %1:%2. Nothing in the document changes.</source>
        <translation>Die Nachricht, für den unten gewählten Empfänger zusammengestellt, geht nur an die Adresse, die Sie eingeben, über das SMTP-Konto %1:%2. Am Dokument ändert sich nichts.</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Letter:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>%1 (group %2)</source>
        <translation>%1 (Gruppe %2)</translation>
    </message>
    <message>
        <source>Merged for</source>
        <translation>Zusammengestellt für</translation>
    </message>
    <message>
        <source>Merged for:</source>
        <translation>Zusammengestellt für:</translation>
    </message>
    <message>
        <source>Send to</source>
        <translation>Senden an</translation>
    </message>
    <message>
        <source>you@example.org</source>
        <translation>sie@example.org</translation>
    </message>
    <message>
        <source>&amp;Send to:</source>
        <translation>Senden &amp;an:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Server replies</source>
        <translation>Antworten des Servers</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Error in field &quot;Send to&quot;</source>
        <translation>Fehler im Feld „Senden an“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sending the test message to %1 ...</source>
        <translation>Die Testnachricht wird an %1 gesendet …</translation>
    </message>
    <message>
        <source>The server accepted the test message for %1: %2</source>
        <translation>Der Server hat die Testnachricht für %1 angenommen: %2</translation>
    </message>
    <message>
        <source>The server refused the test message: %1</source>
        <translation>Der Server hat die Testnachricht abgelehnt: %1</translation>
    </message>
    <message>
        <source>The test message could not be sent: %1</source>
        <translation>Die Testnachricht konnte nicht gesendet werden: %1</translation>
    </message>
    <message>
        <source>&amp;Trust Certificate...</source>
        <translation>Zertifikat &amp;vertrauen …</translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation>Zertifikat vertrauen</translation>
    </message>
</context>
<context>
    <name>SendingCommands</name>
    <message>
        <source>The statuses of an interrupted run could not be recovered</source>
        <translation>Die Status eines unterbrochenen Versands konnten nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>SMTP account setup have to be configured</source>
        <translation>Das SMTP-Konto muss eingerichtet werden</translation>
    </message>
    <message>
        <source>The SMTP settings are not complete. Enter them in the SMTP settings window.</source>
        <translation>Die SMTP-Einstellungen sind unvollständig. Tragen Sie sie im Fenster „SMTP-Einstellungen“ ein.</translation>
    </message>
    <message>
        <source>Messages are being sent</source>
        <translation>Nachrichten werden gesendet</translation>
    </message>
    <message>
        <source>Quitting stops the run: the message under way is cancelled and the statuses so far are saved. Click Continue later to send the rest.</source>
        <translation>Beenden hält den Versand an: Die laufende Nachricht wird abgebrochen und die bisherigen Status werden gespeichert. Klicken Sie später auf „Fortsetzen“, um den Rest zu senden.</translation>
    </message>
    <message>
        <source>Stop and Quit</source>
        <translation>Anhalten und beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The certificate could not be trusted</source>
        <translation>Dem Zertifikat konnte nicht vertraut werden</translation>
    </message>
    <message>
        <source>Letterfall could not remember the certificate: %1. Make sure the settings file can be written and start sending again.</source>
        <translation>Letterfall konnte sich das Zertifikat nicht merken: %1. Stellen Sie sicher, dass die Einstellungsdatei beschreibbar ist, und starten Sie den Versand erneut.</translation>
    </message>
    <message>
        <source>Nothing to test</source>
        <translation>Nichts zu testen</translation>
    </message>
    <message>
        <source>A test message needs a letter and a recipient to merge it for. Add them first.</source>
        <translation>Eine Testnachricht braucht eine Nachricht und einen Empfänger, für den sie zusammengestellt wird. Legen Sie diese zuerst an.</translation>
    </message>
    <message>
        <source>%1

Nothing was sent.</source>
        <translation>%1

Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Sending had problems</source>
        <translation>Beim Versand gab es Probleme</translation>
    </message>
</context>
<context>
    <name>SendingOptionsStore</name>
    <message>
        <source>Subscribe Keywords</source>
        <translation>Stichwörter für Anmeldungen</translation>
    </message>
    <message>
        <source>You must have at least one subscribe keyword!</source>
        <translation>Sie brauchen mindestens ein Stichwort für Anmeldungen!</translation>
    </message>
    <message>
        <source>Unsubscribe Keywords</source>
        <translation>Stichwörter für Abmeldungen</translation>
    </message>
    <message>
        <source>You must have at least one unsubscribe keyword!</source>
        <translation>Sie brauchen mindestens ein Stichwort für Abmeldungen!</translation>
    </message>
    <message>
        <source>Not set yet. Press the Change button to set SMTP settings.</source>
        <translation>Noch nicht eingerichtet. Klicken Sie auf „Ändern“, um die SMTP-Einstellungen festzulegen.</translation>
    </message>
</context>
<context>
    <name>SendingPreflight</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>The group “%1” has no sender address.</source>
        <translation>Die Gruppe „%1“ hat keine Absenderadresse.</translation>
    </message>
    <message>
        <source>The sender address “%1” of the group “%2” is not a valid e-mail address.</source>
        <translation>Die Absenderadresse „%1“ der Gruppe „%2“ ist keine gültige E-Mail-Adresse.</translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s) have an address the server would refuse: %1</source>
        <translation>
            <numerusform>%n Empfänger hat eine Adresse, die der Server ablehnen würde: %1</numerusform>
            <numerusform>%n Empfänger haben eine Adresse, die der Server ablehnen würde: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiterer</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>(kein Betreff)</translation>
    </message>
    <message>
        <source>A letter has an empty subject.</source>
        <translation>Eine Nachricht hat einen leeren Betreff.</translation>
    </message>
    <message>
        <source>The letter “%1” has no text.</source>
        <translation>Die Nachricht „%1“ hat keinen Text.</translation>
    </message>
    <message>
        <source>The body of the letter “%1” cannot be read: %2</source>
        <translation>Der Text der Nachricht „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>er fehlt</translation>
    </message>
    <message>
        <source>The letter “%1” uses macros that match no field and go out as typed: %2</source>
        <translation>Die Nachricht „%1“ verwendet Makros, die zu keinem Feld passen und unverändert gesendet werden: %2</translation>
    </message>
    <message>
        <source>The messages of the letter “%1” are about %2 MB; many servers refuse messages above %3 MB.</source>
        <translation>Die E-Mails der Nachricht „%1“ sind etwa %2 MB groß; viele Server lehnen Nachrichten über %3 MB ab.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more personal attachment(s) like these.</source>
        <translation>
            <numerusform>… und %n weiterer persönlicher Anhang dieser Art.</numerusform>
            <numerusform>… und %n weitere persönliche Anhänge dieser Art.</numerusform>
        </translation>
    </message>
    <message>
        <source>Personal attachment missing for %1: %2</source>
        <translation>Persönlicher Anhang fehlt für %1: %2</translation>
    </message>
    <message>
        <source>Personal attachment unreadable for %1: %2</source>
        <translation>Persönlicher Anhang nicht lesbar für %1: %2</translation>
    </message>
    <message>
        <source>Personal attachment refused for %1: a value would take “%2” out of its folder</source>
        <translation>Persönlicher Anhang für %1 abgelehnt: Ein Wert würde „%2“ aus seinem Ordner herausführen</translation>
    </message>
    <message>
        <source>Personal attachment rule “%1” names no file for %2</source>
        <translation>Die Regel „%1“ für persönliche Anhänge nennt keine Datei für %2</translation>
    </message>
    <message>
        <source>Personal attachment for %1 is %2 MB, more than the %3 MB a message may carry; it is not read, so the message goes as if it were missing: %4</source>
        <translation>Der persönliche Anhang für %1 ist %2 MB groß, mehr als die %3 MB, die eine Nachricht tragen darf; er wird nicht gelesen, daher geht die Nachricht, als fehlte er: %4</translation>
    </message>
    <message>
        <source>One-click unsubscribe is set up (%1), but its secret cannot be read from the system keyring or the private file: the messages would go out without the one-click List-Unsubscribe header. Unlock the keyring this secret was stored in (or send from the session that has it), or switch one-click unsubscribe off in the options.</source>
        <translation>Die Abmeldung mit einem Klick ist eingerichtet (%1), aber ihr Geheimnis kann weder aus dem Schlüsselbund des Systems noch aus der privaten Datei gelesen werden: Die Nachrichten gingen ohne die List-Unsubscribe-Kopfzeile für die Abmeldung mit einem Klick hinaus. Entsperren Sie den Schlüsselbund, in dem dieses Geheimnis gespeichert wurde (oder senden Sie aus der Sitzung, die darauf zugreifen kann), oder schalten Sie die Abmeldung mit einem Klick in den Optionen aus.</translation>
    </message>
</context>
<context>
    <name>SendingProgressDialog</name>
    <message>
        <source>Sending</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Rückfrage</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Resetting the sending attributes for your recipients</source>
        <translation>Der Versandstatus Ihrer Empfänger wird zurückgesetzt</translation>
    </message>
    <message>
        <source>Delivering email messages to your recipients</source>
        <translation>E-Mails werden an Ihre Empfänger zugestellt</translation>
    </message>
    <message>
        <source>Select sending operation</source>
        <translation>Versandart wählen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Anew</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Nichts zu senden</translation>
    </message>
    <message>
        <source>There are no available recipients and messages!</source>
        <translation>Es gibt keine verfügbaren Empfänger und Nachrichten!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>All %n recipient(s) have been sent the letters already. Click the Anew button to send them to every one of them again: each gets the letters a second time.</source>
        <translation>
            <numerusform>%n Empfänger hat die Nachrichten bereits erhalten. Klicken Sie auf „Neu beginnen“, um sie ihm erneut zu senden: Er erhält die Nachrichten ein zweites Mal.</numerusform>
            <numerusform>Alle %n Empfänger haben die Nachrichten bereits erhalten. Klicken Sie auf „Neu beginnen“, um sie jedem von ihnen erneut zu senden: Jeder erhält die Nachrichten ein zweites Mal.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 recipients have the letters already, %3 failed and %4 have not been tried yet.</source>
        <translation>%1 von %2 Empfängern haben die Nachrichten bereits, bei %3 ist der Versand fehlgeschlagen und bei %4 wurde er noch nicht versucht.</translation>
    </message>
    <message numerus="yes">
        <source>Click the Continue button to send to the %n recipient(s) who do not have the letters yet.</source>
        <translation>
            <numerusform>Klicken Sie auf „Fortsetzen“, um an den %n Empfänger zu senden, der die Nachrichten noch nicht hat.</numerusform>
            <numerusform>Klicken Sie auf „Fortsetzen“, um an die %n Empfänger zu senden, die die Nachrichten noch nicht haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click the Anew button to send to all %1 again: the %n who have the letters already get them a second time.</source>
        <translation>
            <numerusform>Klicken Sie auf „Neu beginnen“, um erneut an alle %1 zu senden: Der %n Empfänger, der die Nachrichten schon hat, erhält sie ein zweites Mal.</numerusform>
            <numerusform>Klicken Sie auf „Neu beginnen“, um erneut an alle %1 zu senden: Die %n Empfänger, die die Nachrichten schon haben, erhalten sie ein zweites Mal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SendingRateLimit</name>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>1 message per %1</source>
        <translation>1 Nachricht pro %1</translation>
    </message>
    <message>
        <source>%1 messages per %2</source>
        <translation>%1 Nachrichten pro %2</translation>
    </message>
</context>
<context>
    <name>SendingRun</name>
    <message>
        <source>Working ...</source>
        <translation>In Arbeit …</translation>
    </message>
    <message>
        <source>Resetting attributes:</source>
        <translation>Status wird zurückgesetzt:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>the SMTP account</source>
        <translation>das SMTP-Konto</translation>
    </message>
    <message>
        <source>%1; the run is stopped</source>
        <translation>%1; der Versand wurde angehalten</translation>
    </message>
</context>
<context>
    <name>SendingRunResult</name>
    <message>
        <source>Sending aborted by user</source>
        <translation>Versand vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>Versand fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sending completed successfully</source>
        <translation>Versand erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Number of recipients: %1</source>
        <translation>Anzahl der Empfänger: %1</translation>
    </message>
    <message>
        <source>Successful recipients: %1</source>
        <translation>Erfolgreiche Empfänger: %1</translation>
    </message>
    <message>
        <source>Unprocessed recipients: %1</source>
        <translation>Nicht bearbeitete Empfänger: %1</translation>
    </message>
    <message>
        <source>Faulty recipients: %1</source>
        <translation>Fehlerhafte Empfänger: %1</translation>
    </message>
    <message>
        <source>Messages per second: %1 over %2 connection(s)</source>
        <translation>Nachrichten pro Sekunde: %1 über %2 Verbindung(en)</translation>
    </message>
    <message>
        <source>, limit %1</source>
        <translation>, Grenze %1</translation>
    </message>
    <message numerus="yes">
        <source>Sending completed with %n failed</source>
        <translation>
            <numerusform>Versand mit %n Fehler abgeschlossen</numerusform>
            <numerusform>Versand mit %n Fehlern abgeschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>Messages delivered in this run: %1</source>
        <translation>In diesem Versand zugestellte Nachrichten: %1</translation>
    </message>
    <message>
        <source>Messages refused in this run: %1</source>
        <translation>In diesem Versand abgelehnte Nachrichten: %1</translation>
    </message>
    <message>
        <source>Messages not tried in this run: %1</source>
        <translation>In diesem Versand nicht versuchte Nachrichten: %1</translation>
    </message>
</context>
<context>
    <name>SendingSpeedPanel</name>
    <message>
        <source>Sending &amp;speed:</source>
        <translation>Versand&amp;tempo:</translation>
    </message>
    <message>
        <source>Sending speed</source>
        <translation>Versandtempo</translation>
    </message>
    <message>
        <source>Slow (10 s between messages)</source>
        <translation>Langsam (10 s zwischen Nachrichten)</translation>
    </message>
    <message>
        <source>Fast (no delay)</source>
        <translation>Schnell (ohne Pause)</translation>
    </message>
    <message>
        <source>&amp;Pause after every</source>
        <translation>&amp;Pause nach jeweils</translation>
    </message>
    <message>
        <source>Pause after every</source>
        <translation>Pause nach jeweils</translation>
    </message>
    <message>
        <source>Message count</source>
        <translation>Anzahl Nachrichten</translation>
    </message>
    <message>
        <source>messages for</source>
        <translation>Nachrichten für</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Delay between messages</source>
        <translation>Pause zwischen Nachrichten</translation>
    </message>
    <message>
        <source>10.0 s between messages</source>
        <translation>10,0 s zwischen Nachrichten</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>Keine Pause</translation>
    </message>
    <message>
        <source>%1 s between messages</source>
        <translation>%1 s zwischen Nachrichten</translation>
    </message>
</context>
<context>
    <name>SendingSummaryDialog</name>
    <message>
        <source>Sending Summary</source>
        <translation>Versandbericht</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Failed recipients</source>
        <translation>Fehlgeschlagene Empfänger</translation>
    </message>
    <message>
        <source>Failed recipients (%1 refused for now and likely to succeed on Continue):</source>
        <translation>Fehlgeschlagene Empfänger (%1 vorerst abgelehnt, beim Fortsetzen wohl erfolgreich):</translation>
    </message>
    <message>
        <source>Failed recipients:</source>
        <translation>Fehlgeschlagene Empfänger:</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Server reply</source>
        <translation>Antwort des Servers</translation>
    </message>
    <message>
        <source>On Continue</source>
        <translation>Beim Fortsetzen</translation>
    </message>
    <message>
        <source>likely to succeed</source>
        <translation>wohl erfolgreich</translation>
    </message>
    <message>
        <source>will fail again</source>
        <translation>scheitert erneut</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern …</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save Failed Recipients</source>
        <translation>Fehlgeschlagene Empfänger speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>SMTP Help</source>
        <translation>SMTP-Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The list could not be saved</source>
        <translation>Die Liste konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1: %2

Choose another folder and try again.</source>
        <translation>%1: %2

Wählen Sie einen anderen Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No recipient received all their messages, so every status is as it was before Anew.</source>
        <translation>Kein Empfänger hat alle seine Nachrichten erhalten, daher ist jeder Status wieder wie vor „Neu beginnen“.</translation>
    </message>
</context>
<context>
    <name>ServerAccountForm</name>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port hint</source>
        <translation>Hinweis zum Port</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;SSL/TLS</source>
        <translation>&amp;SSL/TLS</translation>
    </message>
    <message>
        <source>STAR&amp;TTLS</source>
        <translation>STAR&amp;TTLS</translation>
    </message>
</context>
<context>
    <name>ServerSettingsCheck</name>
    <message>
        <source>Error in field &quot;%1&quot;</source>
        <translation>Fehler im Feld „%1“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning for field &quot;Encryption&quot;</source>
        <translation>Warnung zum Feld „Verschlüsselung“</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>This field %1!</source>
        <translation>Dieses Feld %1!</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port number can not be more than 65535</source>
        <translation>Die Portnummer darf höchstens 65535 sein</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation>Fingerabdruck</translation>
    </message>
    <message>
        <source>This field must hold a SHA-256 fingerprint (64 hexadecimal digits)!</source>
        <translation>Dieses Feld muss einen SHA-256-Fingerabdruck enthalten (64 Hexadezimalziffern)!</translation>
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben!</translation>
    </message>
    <message>
        <source>Application (client) ID</source>
        <translation>Anwendungs-ID (Client)</translation>
    </message>
    <message>
        <source>Signing in with OAuth 2.0 needs the application (client) ID you registered with the provider (see the help)!</source>
        <translation>Für die Anmeldung mit OAuth 2.0 wird die Anwendungs-ID (Client) benötigt, die Sie beim Anbieter registriert haben (siehe Hilfe)!</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Endpunkte</translation>
    </message>
    <message>
        <source>The authorization and token endpoints must be https addresses!</source>
        <translation>Der Autorisierungs- und der Tokenendpunkt müssen https-Adressen sein!</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Test &amp;Connection</source>
        <translation>Verbindung &amp;testen</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1.

Make sure the system keyring is unlocked and that your configuration folder can be written, and press OK again.</source>
        <translation>%1.

Stellen Sie sicher, dass der Schlüsselbund des Systems entsperrt ist und Ihr Konfigurationsordner beschreibbar ist, und klicken Sie erneut auf OK.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ServerSettingsStore</name>
    <message>
        <source>the password could not be stored: %1</source>
        <translation>das Passwort konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the client secret could not be stored: %1</source>
        <translation>der geheime Clientschlüssel konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>ServiceCommands</name>
    <message>
        <source>Create at least one recipient group</source>
        <translation>Legen Sie mindestens eine Empfängergruppe an</translation>
    </message>
    <message>
        <source>You must create at least one recipient group to import recipients to!

Use the Add button on the toolbar while selecting the Groups node on the left to add groups!</source>
        <translation>Sie müssen mindestens eine Empfängergruppe anlegen, in die importiert wird!

Wählen Sie links „Gruppen“ und legen Sie mit „Hinzufügen“ in der Werkzeugleiste Gruppen an!</translation>
    </message>
    <message>
        <source>Select a group of recipients to import</source>
        <translation>Wählen Sie eine Empfängergruppe für den Import</translation>
    </message>
    <message>
        <source>You should select a group where you want the new recipients to appear before starting to import!</source>
        <translation>Wählen Sie vor dem Import die Gruppe, in der die neuen Empfänger erscheinen sollen!</translation>
    </message>
    <message>
        <source>Nothing to export</source>
        <translation>Nichts zu exportieren</translation>
    </message>
    <message>
        <source>You should select a group where you have at least one recipient!</source>
        <translation>Wählen Sie eine Gruppe mit mindestens einem Empfänger!</translation>
    </message>
    <message>
        <source>Select a group of recipients to export</source>
        <translation>Wählen Sie eine Empfängergruppe für den Export</translation>
    </message>
    <message>
        <source>You should select a group of recipients before starting to export!</source>
        <translation>Wählen Sie vor dem Export eine Empfängergruppe!</translation>
    </message>
    <message>
        <source>In the SMTP account setup window you will need to:</source>
        <translation>Im Fenster für das SMTP-Konto müssen Sie:</translation>
    </message>
    <message>
        <source> - enter a valid SMTP server host name or IP address;</source>
        <translation> - einen gültigen Namen oder eine IP-Adresse des SMTP-Servers eingeben;</translation>
    </message>
    <message>
        <source> - enter a correct port number for your SMTP server;</source>
        <translation> - die richtige Portnummer Ihres SMTP-Servers eingeben;</translation>
    </message>
    <message>
        <source> - select one of the authentication mechanisms;</source>
        <translation> - eines der Anmeldeverfahren wählen;</translation>
    </message>
    <message>
        <source> - enter your user name and password if applicable;</source>
        <translation> - gegebenenfalls Benutzername und Passwort eingeben;</translation>
    </message>
    <message>
        <source> - select an encryption method that works for you.</source>
        <translation> - ein Verschlüsselungsverfahren wählen, das bei Ihnen funktioniert.</translation>
    </message>
    <message>
        <source>Make sure you enter the outgoing server settings correctly, including User Name and Password, if required</source>
        <translation>Geben Sie die Einstellungen des Postausgangsservers genau an, falls nötig mit Benutzername und Passwort</translation>
    </message>
    <message>
        <source>by your ISP. Give your ISP a call for details (if you do not know your User Name and Password).</source>
        <translation>Ihres Anbieters. Fragen Sie Ihren Anbieter nach den Einzelheiten (wenn Sie Benutzername und Passwort nicht kennen).</translation>
    </message>
    <message>
        <source>SMTP account setup have to be configured</source>
        <translation>Das SMTP-Konto muss eingerichtet werden</translation>
    </message>
    <message>
        <source>The help pages are missing</source>
        <translation>Die Hilfeseiten fehlen</translation>
    </message>
    <message>
        <source>Letterfall looks for its help pages in %1. Install Letterfall again to restore them.</source>
        <translation>Letterfall sucht seine Hilfeseiten in %1. Installieren Sie Letterfall erneut, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>The help could not be opened</source>
        <translation>Die Hilfe konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No web browser opened %1. Open it in your browser yourself.</source>
        <translation>Kein Webbrowser hat %1 geöffnet. Öffnen Sie die Seite selbst in Ihrem Browser.</translation>
    </message>
</context>
<context>
    <name>SettingsCommands</name>
    <message>
        <source>the encryption: none, ssl (implicit TLS) or starttls</source>
        <translation>die Verschlüsselung: none (keine), ssl (implizites TLS) oder starttls</translation>
    </message>
    <message>
        <source>the authentication method</source>
        <translation>das Anmeldeverfahren</translation>
    </message>
    <message>
        <source>open a new connection for every message</source>
        <translation>für jede Nachricht eine neue Verbindung öffnen</translation>
    </message>
    <message>
        <source>read the password from standard input (one line); it goes to the system keyring, or where none runs to a file only you can read</source>
        <translation>das Passwort von der Standardeingabe lesen (eine Zeile); es kommt in den Schlüsselbund des Systems oder, wo keiner läuft, in eine Datei, die nur Sie lesen können</translation>
    </message>
    <message>
        <source>keep an unusual pair of port and encryption (465 without SSL, 587 without TLS) instead of being warned about it</source>
        <translation>eine ungewöhnliche Kombination aus Port und Verschlüsselung (465 ohne SSL, 587 ohne TLS) beibehalten, statt davor gewarnt zu werden</translation>
    </message>
    <message>
        <source>confirm that PLAIN or LOGIN may send the password unencrypted to this host (kept for the host from then on)</source>
        <translation>bestätigen, dass PLAIN oder LOGIN das Passwort unverschlüsselt an diesen Server senden darf (gilt danach dauerhaft für diesen Server)</translation>
    </message>
    <message>
        <source>Changes the SMTP account: options not given keep their stored values. The settings are checked as in the settings dialog; nothing is stored when a check fails.</source>
        <translation>Ändert das SMTP-Konto: Nicht angegebene Optionen behalten ihre gespeicherten Werte. Die Einstellungen werden wie im Einstellungsdialog geprüft; schlägt eine Prüfung fehl, wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>settings show</source>
        <translation>settings show</translation>
    </message>
    <message>
        <source>Prints the SMTP account (never the password).</source>
        <translation>Gibt das SMTP-Konto aus (nie das Passwort).</translation>
    </message>
    <message>
        <source>Host: </source>
        <translation>Server: </translation>
    </message>
    <message>
        <source>Port: </source>
        <translation>Port: </translation>
    </message>
    <message>
        <source>Encryption: </source>
        <translation>Verschlüsselung: </translation>
    </message>
    <message>
        <source>Authentication: </source>
        <translation>Anmeldung: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Reconnect for every message: </source>
        <translation>Für jede Nachricht neu verbinden: </translation>
    </message>
    <message>
        <source>Trusted certificate: </source>
        <translation>Vertrauenswürdiges Zertifikat: </translation>
    </message>
    <message>
        <source>none (the system&apos;s trust store decides)</source>
        <translation>keines (der Zertifikatsspeicher des Systems entscheidet)</translation>
    </message>
    <message>
        <source>Configured: </source>
        <translation>Eingerichtet: </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>--tls must be none, ssl or starttls</source>
        <translation>--tls muss none, ssl oder starttls sein</translation>
    </message>
    <message>
        <source>--auth must be NONE, PLAIN, LOGIN or CRAM-MD5</source>
        <translation>--auth muss NONE, PLAIN, LOGIN oder CRAM-MD5 sein</translation>
    </message>
    <message>
        <source>If the server takes mail without a login, give --auth NONE.
</source>
        <translation>Wenn der Server E-Mails ohne Anmeldung annimmt, geben Sie --auth NONE an.
</translation>
    </message>
    <message>
        <source>If the server takes mail without a login, give --auth NONE. </source>
        <translation>Wenn der Server E-Mails ohne Anmeldung annimmt, geben Sie --auth NONE an. </translation>
    </message>
    <message>
        <source>Give --tls starttls or --tls ssl to encrypt the connection, --auth CRAM-MD5, or --allow-plaintext-auth to send the password unencrypted to this host.
</source>
        <translation>Geben Sie --tls starttls oder --tls ssl an, um die Verbindung zu verschlüsseln, --auth CRAM-MD5 oder --allow-plaintext-auth, um das Passwort unverschlüsselt an diesen Server zu senden.
</translation>
    </message>
    <message>
        <source>Give --tls %1 to enable it, or --keep-encryption to leave %2.
</source>
        <translation>Geben Sie --tls %1 an, um sie einzuschalten, oder --keep-encryption, um %2 beizubehalten.
</translation>
    </message>
    <message>
        <source>SMTP settings saved.</source>
        <translation>SMTP-Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source> The password is kept in %1.</source>
        <translation> Das Passwort wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source> No password is stored; --password-stdin keeps one in the system keyring, or without one in a file only you can read.</source>
        <translation> Es ist kein Passwort gespeichert; --password-stdin legt eines im Schlüsselbund des Systems ab oder, ohne Schlüsselbund, in einer Datei, die nur Sie lesen können.</translation>
    </message>
    <message>
        <source>Still to give before sending: %1</source>
        <translation>Vor dem Versand noch anzugeben: %1</translation>
    </message>
    <message>
        <source> (or --auth NONE if the server takes mail without a login)</source>
        <translation> (oder --auth NONE, wenn der Server E-Mails ohne Anmeldung annimmt)</translation>
    </message>
    <message>
        <source>show or change the SMTP account and the POP3 mailbox</source>
        <translation>das SMTP-Konto und das POP3-Postfach anzeigen oder ändern</translation>
    </message>
    <message>
        <source>letterfall-cli settings: say smtp, show or pop3
</source>
        <translation>letterfall-cli settings: möglich sind smtp, show oder pop3
</translation>
    </message>
    <message>
        <source>letterfall-cli settings: unknown part “%1”; say smtp, show or pop3
</source>
        <translation>letterfall-cli settings: unbekannter Teil „%1“; möglich sind smtp, show oder pop3
</translation>
    </message>
    <message>
        <source>Run “letterfall-cli settings --help” for their options.
</source>
        <translation>„letterfall-cli settings --help“ zeigt ihre Optionen.
</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>that is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk may be full</source>
        <translation>der Datenträger ist vielleicht voll</translation>
    </message>
    <message>
        <source>the settings could not be written to %1: the file is damaged (repair or remove it)</source>
        <translation>die Einstellungen konnten nicht in %1 geschrieben werden: Die Datei ist beschädigt (reparieren oder entfernen Sie sie)</translation>
    </message>
    <message>
        <source>the settings could not be written to %1: %2</source>
        <translation>die Einstellungen konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SizeIndicator</name>
    <message>
        <source>Message size: %1, above %2: many mail servers refuse messages this large. Send big files as links instead.</source>
        <translation>Nachrichtengröße: %1, über %2: Viele Mailserver lehnen so große Nachrichten ab. Senden Sie große Dateien besser als Links.</translation>
    </message>
    <message>
        <source>Message size: %1 (many mail servers refuse more than %2)</source>
        <translation>Nachrichtengröße: %1 (viele Mailserver lehnen mehr als %2 ab)</translation>
    </message>
</context>
<context>
    <name>SmtpClient</name>
    <message>
        <source>STARTTLS is not possible on this connection</source>
        <translation>STARTTLS ist auf dieser Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>Authentication is not possible on this connection</source>
        <translation>Eine Anmeldung ist auf dieser Verbindung nicht möglich</translation>
    </message>
    <message>
        <source>The password was not sent: %1 would carry it to %2 unencrypted. Enable TLS, choose CRAM-MD5, or confirm in the SMTP settings that this server may receive it in clear text</source>
        <translation>Das Passwort wurde nicht gesendet: %1 würde es unverschlüsselt an %2 übertragen. Aktivieren Sie TLS, wählen Sie CRAM-MD5 oder bestätigen Sie in den SMTP-Einstellungen, dass dieser Server es im Klartext erhalten darf</translation>
    </message>
    <message>
        <source>Unknown authentication mechanism &quot;%1&quot;</source>
        <translation>Unbekanntes Anmeldeverfahren „%1“</translation>
    </message>
    <message>
        <source>The connection is not ready for RSET</source>
        <translation>Die Verbindung ist nicht bereit für RSET</translation>
    </message>
    <message>
        <source>The message has no recipient</source>
        <translation>Die Nachricht hat keinen Empfänger</translation>
    </message>
    <message>
        <source>Not a usable e-mail address: &quot;%1&quot;</source>
        <translation>Keine verwendbare E-Mail-Adresse: „%1“</translation>
    </message>
    <message>
        <source>The connection is not ready for a message</source>
        <translation>Die Verbindung ist nicht bereit für eine Nachricht</translation>
    </message>
    <message>
        <source>The connection was closed by the program</source>
        <translation>Die Verbindung wurde vom Programm geschlossen</translation>
    </message>
    <message>
        <source>The server sent an overlong line</source>
        <translation>Der Server hat eine überlange Zeile gesendet</translation>
    </message>
    <message>
        <source>The server sent something that is not an SMTP reply</source>
        <translation>Der Server hat etwas gesendet, das keine SMTP-Antwort ist</translation>
    </message>
    <message>
        <source>The server %1 ended the session</source>
        <translation>Der Server %1 hat die Sitzung beendet</translation>
    </message>
    <message>
        <source>The server %1 refused the session</source>
        <translation>Der Server %1 hat die Sitzung abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 refused STARTTLS</source>
        <translation>Der Server %1 hat STARTTLS abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 refused the greeting</source>
        <translation>Der Server %1 hat die Begrüßung abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 refused the authentication</source>
        <translation>Der Server %1 hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>The server %1 refused RSET</source>
        <translation>Der Server %1 hat RSET abgelehnt</translation>
    </message>
    <message>
        <source>The server refused the sender address &lt;%1&gt;</source>
        <translation>Der Server hat die Absenderadresse &lt;%1&gt; abgelehnt</translation>
    </message>
    <message>
        <source>The server refused the recipient address &lt;%1&gt;</source>
        <translation>Der Server hat die Empfängeradresse &lt;%1&gt; abgelehnt</translation>
    </message>
    <message>
        <source>The server refused to take the message</source>
        <translation>Der Server hat die Annahme der Nachricht verweigert</translation>
    </message>
    <message>
        <source>The server refused the message</source>
        <translation>Der Server hat die Nachricht abgelehnt</translation>
    </message>
    <message>
        <source>%1; connection closed instead of sending the message</source>
        <translation>%1; die Verbindung wurde geschlossen, statt die Nachricht zu senden</translation>
    </message>
    <message>
        <source>%1 bytes received in the clear after the server agreed to STARTTLS were discarded</source>
        <translation>%1 Byte, die nach der Zustimmung des Servers zu STARTTLS unverschlüsselt empfangen wurden, wurden verworfen</translation>
    </message>
    <message>
        <source>The server sent an overlong reply</source>
        <translation>Der Server hat eine überlange Antwort gesendet</translation>
    </message>
    <message>
        <source>The access token was not sent: %1 would carry it to %2 unencrypted. Enable TLS, or confirm in the SMTP settings that this server may receive it in clear text</source>
        <translation>Das Zugriffstoken wurde nicht gesendet: %1 würde es unverschlüsselt an %2 übertragen. Aktivieren Sie TLS oder bestätigen Sie in den SMTP-Einstellungen, dass dieser Server es im Klartext erhalten darf</translation>
    </message>
    <message>
        <source>. Check the user name and password in the SMTP settings.</source>
        <translation>. Prüfen Sie Benutzername und Passwort in den SMTP-Einstellungen.</translation>
    </message>
</context>
<context>
    <name>SmtpConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation>Der Test wurde abgebrochen</translation>
    </message>
    <message>
        <source>Authenticating as %1 with %2 ...</source>
        <translation>Anmeldung als %1 mit %2 …</translation>
    </message>
    <message>
        <source>The SMTP server %1 accepted the settings. Nothing was sent.</source>
        <translation>Der SMTP-Server %1 hat die Einstellungen angenommen. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>the SMTP account</source>
        <translation>das SMTP-Konto</translation>
    </message>
</context>
<context>
    <name>SmtpConnectionTestDialog</name>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Testing the SMTP account %1:%2</source>
        <translation>Das SMTP-Konto %1:%2 wird getestet</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Server replies</source>
        <translation>Antworten des Servers</translation>
    </message>
    <message>
        <source>&amp;Trust Certificate...</source>
        <translation>Zertifikat &amp;vertrauen …</translation>
    </message>
    <message>
        <source>Trust Certificate</source>
        <translation>Zertifikat vertrauen</translation>
    </message>
    <message>
        <source>Test &amp;Again</source>
        <translation>&amp;Erneut testen</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SmtpOutcome</name>
    <message>
        <source>Server replied: </source>
        <translation>Antwort des Servers: </translation>
    </message>
    <message>
        <source> (server replied: </source>
        <translation> (Antwort des Servers: </translation>
    </message>
</context>
<context>
    <name>SmtpSession</name>
    <message>
        <source>The SMTP account signs in with OAuth 2.0, but no sign-in is available here</source>
        <translation>Das SMTP-Konto meldet sich mit OAuth 2.0 an, aber hier ist keine Anmeldung verfügbar</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsCheck</name>
    <message>
        <source>This mandatory field can not be left empty if one of the authentication mechanisms is enabled!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben, wenn eines der Anmeldeverfahren aktiviert ist!</translation>
    </message>
    <message>
        <source>You selected the standard %1 port %2 for your SMTP server but did not enable %1 encryption option!</source>
        <translation>Sie haben für Ihren SMTP-Server den üblichen %1-Port %2 gewählt, aber die %1-Verschlüsselung nicht aktiviert!</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Leave %1</source>
        <translation>%1 beibehalten</translation>
    </message>
    <message>
        <source>With %1 and no encryption the password goes to %2 in clear text, readable by anyone on the way. Enable TLS, choose CRAM-MD5, or confirm that this server may receive the password unencrypted.</source>
        <translation>Mit %1 und ohne Verschlüsselung geht das Passwort im Klartext an %2 und ist für jeden auf dem Weg lesbar. Aktivieren Sie TLS, wählen Sie CRAM-MD5 oder bestätigen Sie, dass dieser Server das Passwort unverschlüsselt erhalten darf.</translation>
    </message>
    <message>
        <source>Enable TLS</source>
        <translation>TLS aktivieren</translation>
    </message>
    <message>
        <source>Send Unencrypted</source>
        <translation>Unverschlüsselt senden</translation>
    </message>
    <message>
        <source>Warning for field &quot;Authentication&quot;</source>
        <translation>Warnung zum Feld „Anmeldung“</translation>
    </message>
</context>
<context>
    <name>SmtpSettingsDialog</name>
    <message>
        <source>SMTP Settings</source>
        <translation>SMTP-Einstellungen</translation>
    </message>
    <message>
        <source>SMTP account setup</source>
        <translation>SMTP-Konto einrichten</translation>
    </message>
    <message>
        <source>smtp.example.org</source>
        <translation>smtp.example.org</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>No&amp;ne</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Reconnect for every message</source>
        <translation>Für jede Nachricht neu &amp;verbinden</translation>
    </message>
    <message>
        <source>Reconnect for every message</source>
        <translation>Für jede Nachricht neu verbinden</translation>
    </message>
    <message>
        <source>Standard SSL port is 465</source>
        <translation>Der übliche SSL-Port ist 465</translation>
    </message>
    <message>
        <source>Standard TLS port is 587</source>
        <translation>Der übliche TLS-Port ist 587</translation>
    </message>
    <message>
        <source>Standard SMTP port is 25</source>
        <translation>Der übliche SMTP-Port ist 25</translation>
    </message>
    <message>
        <source>The SMTP settings could not be saved</source>
        <translation>Die SMTP-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SocketFailure</name>
    <message>
        <source>The TLS handshake with %1:%2 failed: %3</source>
        <translation>Der TLS-Verbindungsaufbau mit %1:%2 ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>The server %1 closed the connection</source>
        <translation>Der Server %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The connection to %1:%2 timed out</source>
        <translation>Die Verbindung zu %1:%2 hat zu lange gedauert</translation>
    </message>
    <message>
        <source>Connection to %1:%2 failed: %3</source>
        <translation>Die Verbindung zu %1:%2 ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Connection to %1:%2 failed: %3. Check the host name, the port and the encryption in the account&apos;s settings.</source>
        <translation>Die Verbindung zu %1:%2 ist fehlgeschlagen: %3. Prüfen Sie Servername, Port und Verschlüsselung in den Einstellungen des Kontos.</translation>
    </message>
</context>
<context>
    <name>SourceLoader</name>
    <message>
        <source>“%1” is larger than the limit of %2 for an import source; split it into smaller files</source>
        <translation>„%1“ ist größer als die Grenze von %2 für eine Importquelle; teilen Sie sie in kleinere Dateien auf</translation>
    </message>
    <message>
        <source>“%1” is not a valid HTTP or HTTPS address</source>
        <translation>„%1“ ist keine gültige HTTP- oder HTTPS-Adresse</translation>
    </message>
    <message>
        <source>The file at %1 is larger than the limit of %2</source>
        <translation>Die Datei unter %1 ist größer als die Grenze von %2</translation>
    </message>
    <message>
        <source>The download of %1 was cancelled</source>
        <translation>Das Herunterladen von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>HTTP error %1%2 for %3</source>
        <translation>HTTP-Fehler %1%2 für %3</translation>
    </message>
    <message>
        <source>No data from %1 within %2 seconds</source>
        <translation>Keine Daten von %1 innerhalb von %2 Sekunden</translation>
    </message>
    <message>
        <source>Too many redirects for %1 (at most %2 are followed)</source>
        <translation>Zu viele Weiterleitungen für %1 (höchstens %2 werden verfolgt)</translation>
    </message>
    <message>
        <source>Cannot download %1: %2</source>
        <translation>%1 kann nicht heruntergeladen werden: %2</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>No Guesses Found</source>
        <translation>Keine Vorschläge gefunden</translation>
    </message>
    <message>
        <source>&amp;Ignore Spelling</source>
        <translation>Schreibweise &amp;ignorieren</translation>
    </message>
    <message>
        <source>&amp;Add to Dictionary</source>
        <translation>Zum Wörterbuch &amp;hinzufügen</translation>
    </message>
    <message>
        <source>The word could not be added to your dictionary</source>
        <translation>Das Wort konnte nicht zu Ihrem Wörterbuch hinzugefügt werden</translation>
    </message>
    <message>
        <source>“%1” is accepted until Letterfall quits, but your word list “%2” could not be written: %3</source>
        <translation>„%1“ wird angenommen, bis Letterfall beendet wird, aber Ihre Wortliste „%2“ konnte nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartSendingDialog</name>
    <message>
        <source>Start Sending</source>
        <translation>Versand starten</translation>
    </message>
    <message>
        <source>Do you want to start sending now?</source>
        <translation>Möchten Sie den Versand jetzt starten?</translation>
    </message>
    <message>
        <source>Problems found before sending</source>
        <translation>Vor dem Versand gefundene Probleme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Please check before sending:</source>
        <translation>Bitte prüfen Sie vor dem Versand:</translation>
    </message>
    <message>
        <source>Send &amp;without the missing personal attachments</source>
        <translation>&amp;Ohne die fehlenden persönlichen Anhänge senden</translation>
    </message>
    <message>
        <source>Send without the missing personal attachments</source>
        <translation>Ohne die fehlenden persönlichen Anhänge senden</translation>
    </message>
    <message numerus="yes">
        <source>Off: the %n message(s) whose personal attachment is missing are not sent, and their recipients are marked failed with the reason. On: they go without it.</source>
        <translation>
            <numerusform>Aus: Die %n Nachricht, deren persönlicher Anhang fehlt, wird nicht gesendet und ihr Empfänger mit dem Grund als fehlgeschlagen markiert. Ein: Sie geht ohne ihn.</numerusform>
            <numerusform>Aus: Die %n Nachrichten, deren persönlicher Anhang fehlt, werden nicht gesendet und ihre Empfänger mit dem Grund als fehlgeschlagen markiert. Ein: Sie gehen ohne ihn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recipients and server</source>
        <translation>Empfänger und Server</translation>
    </message>
    <message numerus="yes">
        <source>%n recipient(s) to send to.</source>
        <translation>
            <numerusform>Es wird an %n Empfänger gesendet.</numerusform>
            <numerusform>Es wird an %n Empfänger gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n recipient(s) do not have the letters yet.</source>
        <translation>
            <numerusform>%1 von %n Empfänger hat die Nachrichten noch nicht.</numerusform>
            <numerusform>%1 von %n Empfängern haben die Nachrichten noch nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>No SMTP server is set up yet.</source>
        <translation>Es ist noch kein SMTP-Server eingerichtet.</translation>
    </message>
    <message>
        <source>The messages go through %1, port %2.</source>
        <translation>Die Nachrichten gehen über %1, Port %2.</translation>
    </message>
    <message>
        <source>Mend these first:</source>
        <translation>Beheben Sie zuerst Folgendes:</translation>
    </message>
    <message>
        <source>Sending cannot start</source>
        <translation>Der Versand kann nicht beginnen</translation>
    </message>
</context>
<context>
    <name>StatusJournal</name>
    <message>
        <source>cannot write the status journal “%1”: %2</source>
        <translation>das Statusjournal „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the status journal “%1” to the disk: %2</source>
        <translation>das Statusjournal „%1“ kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot remove the status journal “%1”</source>
        <translation>das Statusjournal „%1“ kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>“%1” is not a status journal</source>
        <translation>„%1“ ist kein Statusjournal</translation>
    </message>
    <message>
        <source>cannot read the status journal: %1</source>
        <translation>das Statusjournal kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>StringUtilities</name>
    <message>
        <source>is longer than an e-mail address may be (%1 characters)</source>
        <translation>ist länger, als eine E-Mail-Adresse sein darf (%1 Zeichen)</translation>
    </message>
    <message>
        <source>has more than %1 characters before the “@”, more than an address may have</source>
        <translation>hat vor dem „@“ mehr als %1 Zeichen, mehr als eine Adresse haben darf</translation>
    </message>
</context>
<context>
    <name>StyledText</name>
    <message>
        <source>fonts and styles</source>
        <translation>Schriften und Stile</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>Aufzählungen</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>alignment and spacing</source>
        <translation>Ausrichtung und Abstände</translation>
    </message>
</context>
<context>
    <name>SubscriptionCommands</name>
    <message>
        <source>people go to groups named after their address-book groups, created when the document lacks them, with --from-address and --from-name as sender</source>
        <translation>Personen kommen in Gruppen, die nach ihren Adressbuchgruppen benannt sind und angelegt werden, wenn sie im Dokument fehlen, mit --from-address und --from-name als Absender</translation>
    </message>
    <message>
        <source>requests go to the groups they name, created when the document lacks them, with --from-address and --from-name as sender</source>
        <translation>Anfragen gehen an die Gruppen, die sie nennen und die angelegt werden, wenn sie im Dokument fehlen, mit --from-address und --from-name als Absender</translation>
    </message>
    <message>
        <source>DOC and --group NAME are required</source>
        <translation>DOC und --group NAME sind erforderlich</translation>
    </message>
    <message>
        <source>--one-group and %1 exclude each other</source>
        <translation>--one-group und %1 schließen einander aus</translation>
    </message>
    <message>
        <source>%1 needs --from-address ADDRESS, the sender of the groups it creates</source>
        <translation>%1 braucht --from-address ADDRESS, den Absender der Gruppen, die es anlegt</translation>
    </message>
    <message>
        <source>--from-address “%1” is not a valid e-mail address</source>
        <translation>--from-address „%1“ ist keine gültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>unsubscribe requests disable the addresses (the default) or remove them</source>
        <translation>Abmeldeanfragen deaktivieren die Adressen (Standard) oder entfernen sie</translation>
    </message>
    <message>
        <source>keywords of subscribe requests, separated by &quot;;&quot; (default: the options&apos; list)</source>
        <translation>Stichwörter für Anmeldeanfragen, getrennt durch &quot;;&quot; (Standard: die Liste der Optionen)</translation>
    </message>
    <message>
        <source>keywords of unsubscribe requests and bounces, separated by &quot;;&quot; (default: the options&apos; list)</source>
        <translation>Stichwörter für Abmeldeanfragen und Rückläufer, getrennt durch &quot;;&quot; (Standard: die Liste der Optionen)</translation>
    </message>
    <message>
        <source>Reads every message of the POP3 mailbox (see &quot;letterfall-cli settings pop3&quot;) and applies the subscribe and unsubscribe requests and bounces among them to the document DOC: a subscribe request adds or re-enables its sender (or the address it names as {RECIPIENTADDRESS}=...) in the group it names as {GROUPNAME}=..., else in --group; an unsubscribe request disables (or with --unsubscribe remove, removes) every address it mentions in the group it names, else in every group. Every address an unsubscribe request or a bounce disabled or removed goes on the document&apos;s suppression list (&quot;letterfall-cli suppressed&quot;), and later subscribe requests for it are skipped, except one from the address itself, which takes it off.</source>
        <translation>Liest jede Nachricht des POP3-Postfachs (siehe &quot;letterfall-cli settings pop3&quot;) und wendet die darunter befindlichen An- und Abmeldeanfragen und Rückläufer auf das Dokument DOC an: Eine Anmeldeanfrage fügt ihren Absender (oder die Adresse, die sie als {RECIPIENTADDRESS}=... nennt) in der Gruppe hinzu, die sie als {GROUPNAME}=... nennt, sonst in --group, oder aktiviert ihn wieder; eine Abmeldeanfrage deaktiviert (oder mit --unsubscribe remove: entfernt) jede Adresse, die sie erwähnt, in der Gruppe, die sie nennt, sonst in jeder Gruppe. Jede Adresse, die eine Abmeldeanfrage oder ein Rückläufer deaktiviert oder entfernt hat, kommt auf die Sperrliste des Dokuments (&quot;letterfall-cli suppressed&quot;), und spätere Anmeldeanfragen für sie werden übersprungen, außer einer von der Adresse selbst, die sie wieder von der Liste nimmt.</translation>
    </message>
    <message>
        <source>the group that requests naming no group go to</source>
        <translation>die Gruppe, in die Anfragen ohne Gruppennamen gehen</translation>
    </message>
    <message>
        <source>the POP3 mailbox is not set up yet; give “letterfall-cli settings pop3” %1</source>
        <translation>das POP3-Postfach ist noch nicht eingerichtet; geben Sie „letterfall-cli settings pop3“ %1 an</translation>
    </message>
    <message>
        <source>the document has no group “%1”</source>
        <translation>das Dokument hat keine Gruppe „%1“</translation>
    </message>
    <message>
        <source>the mailbox</source>
        <translation>das Postfach</translation>
    </message>
    <message>
        <source>The document was not saved, so no request was deleted from the mailbox.
</source>
        <translation>Das Dokument wurde nicht gespeichert, daher wurde keine Anfrage aus dem Postfach gelöscht.
</translation>
    </message>
    <message>
        <source>a .vcf file or a folder of them (default: the settings&apos; addressBookPath, else ~/Contacts)</source>
        <translation>eine .vcf-Datei oder ein Ordner mit solchen Dateien (Standard: addressBookPath aus den Einstellungen, sonst ~/Contacts)</translation>
    </message>
    <message>
        <source>only the people of these address-book groups, separated by &quot;;&quot;, by their own names or as --preview shows them (Work/Team or Work_Team); with --groups-from-book they go to these groups only. The name &quot;(not belonging to any groups)&quot; stands for the people without groups</source>
        <translation>nur die Personen dieser Adressbuchgruppen, getrennt durch &quot;;&quot;, mit ihrem eigenen Namen oder wie --preview sie zeigt (Work/Team oder Work_Team); mit --groups-from-book kommen sie nur in diese Gruppen. Der Name &quot;(keiner Gruppe zugehörig)&quot; steht für die Personen ohne Gruppen</translation>
    </message>
    <message>
        <source>print the groups and the rows that would be applied; change nothing</source>
        <translation>die Gruppen und die Zeilen ausgeben, die angewendet würden; nichts ändern</translation>
    </message>
    <message>
        <source>which column of the preview feeds &quot;Email address&quot;, &quot;Recipient name&quot; and the custom fields, as import takes it: “1,2,-,5” or “email=1,name=2,City=5”; default: the e-mail and the full name only, no custom field</source>
        <translation>welche Spalte der Vorschau &quot;Email address&quot;, &quot;Recipient name&quot; und die benutzerdefinierten Felder füllt, wie beim Import: „1,2,-,5“ oder „email=1,name=2,City=5“; Standard: nur die E-Mail-Adresse und der vollständige Name, kein benutzerdefiniertes Feld</translation>
    </message>
    <message>
        <source>Applies the people of the vCard address book that have a valid e-mail address to the document DOC: all into --group (--one-group, the default) or into groups named after their address-book groups (--groups-from-book; missing groups are created for import and subscribe).</source>
        <translation>Wendet die Personen des vCard-Adressbuchs, die eine gültige E-Mail-Adresse haben, auf das Dokument DOC an: alle in --group (--one-group, Standard) oder in Gruppen, die nach ihren Adressbuchgruppen benannt sind (--groups-from-book; fehlende Gruppen werden beim Importieren und Anmelden angelegt).</translation>
    </message>
    <message>
        <source>the group the people go to (with --groups-from-book: those without address-book groups)</source>
        <translation>die Gruppe, in die die Personen kommen (mit --groups-from-book: die ohne Adressbuchgruppen)</translation>
    </message>
    <message>
        <source>Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error.</source>
        <translation>Rückgabewert: 0 Erfolg (auch wenn nichts neu war), 1 das Dokument ist beschädigt, 2 Fehler.</translation>
    </message>
    <message>
        <source>--only-groups names no group</source>
        <translation>--only-groups nennt keine Gruppe</translation>
    </message>
    <message>
        <source>Groups:</source>
        <translation>Gruppen:</translation>
    </message>
    <message>
        <source> (not chosen)</source>
        <translation> (nicht gewählt)</translation>
    </message>
    <message>
        <source>	Groups</source>
        <translation>	Gruppen</translation>
    </message>
    <message>
        <source>
Mapping (change it with --columns):
</source>
        <translation>
Zuordnung (mit --columns änderbar):
</translation>
    </message>
    <message>
        <source>column %1 “%2”</source>
        <translation>Spalte %1 „%2“</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>warning: skipped %1
</source>
        <translation>Warnung: %1 übersprungen
</translation>
    </message>
    <message>
        <source>the address book has no group “%1” (it has: %2)</source>
        <translation>das Adressbuch hat keine Gruppe „%1“ (es hat: %2)</translation>
    </message>
    <message>
        <source>no groups</source>
        <translation>keine Gruppen</translation>
    </message>
    <message>
        <source>--columns takes no group column here: --groups-from-book sends people to their address-book groups</source>
        <translation>--columns nimmt hier keine Gruppenspalte an: --groups-from-book schickt die Personen in ihre Adressbuchgruppen</translation>
    </message>
    <message>
        <source>the address book</source>
        <translation>das Adressbuch</translation>
    </message>
    <message>
        <source>apply subscribe/unsubscribe requests and bounces from the POP3 mailbox</source>
        <translation>An- und Abmeldeanfragen sowie Rückläufer aus dem POP3-Postfach anwenden</translation>
    </message>
    <message>
        <source>import people and groups from the vCard address book</source>
        <translation>Personen und Gruppen aus dem vCard-Adressbuch importieren</translation>
    </message>
    <message>
        <source>soft bounces in a row (no mail reached the address between them) after which an address is treated as a hard bounce; 0: never (default: the settings&apos; pop3SoftBounceLimit, else 3)</source>
        <translation>weiche Rückläufer in Folge (ohne dass dazwischen eine E-Mail die Adresse erreicht hat), nach denen eine Adresse als harter Rückläufer behandelt wird; 0: nie (Standard: pop3SoftBounceLimit der Einstellungen, sonst 3)</translation>
    </message>
    <message>
        <source>also save the bounce report as CSV to FILE</source>
        <translation>den Rückläuferbericht außerdem als CSV in FILE speichern</translation>
    </message>
    <message>
        <source>Delivery reports are read by the standards: a hard bounce disables (or removes) the failed address in every group and suppresses it, a soft bounce is counted, a complaint unsubscribes, a delay and an automatic reply change nothing; the bounce report (one line per address: address, groups, kind, class, status, reason, date, outcome, subject, separated by tabs) follows the result. A group&apos;s own sender is never withdrawn. Messages that were requests or reports are deleted from the server when the POP3 settings say so, once the document is saved; reports that could not be read stay. The document is saved (atomically) when something changed. Exit status: 0 success (also when nothing was new), 1 the document is damaged, 2 error (also a failed POP3 session).</source>
        <translation>Zustellberichte werden nach den Standards gelesen: Ein harter Rückläufer deaktiviert (oder entfernt) die fehlgeschlagene Adresse in jeder Gruppe und sperrt sie, ein weicher Rückläufer wird gezählt, eine Beschwerde meldet ab, eine Verzögerung und eine automatische Antwort ändern nichts; der Rückläuferbericht (eine Zeile je Adresse: Adresse, Gruppen, Art, Klasse, Status, Grund, Datum, Ergebnis, Betreff, getrennt durch Tabulatoren) folgt auf das Ergebnis. Der eigene Absender einer Gruppe wird nie deaktiviert oder entfernt. Nachrichten, die Anfragen oder Berichte waren, werden vom Server gelöscht, wenn die POP3-Einstellungen es vorsehen, sobald das Dokument gespeichert ist; Berichte, die nicht gelesen werden konnten, bleiben. Das Dokument wird (atomar) gespeichert, wenn sich etwas geändert hat. Rückgabewert: 0 Erfolg (auch wenn nichts neu war), 1 das Dokument ist beschädigt, 2 Fehler (auch eine fehlgeschlagene POP3-Sitzung).</translation>
    </message>
    <message>
        <source>Put on the suppression list: %1
</source>
        <translation>Auf die Sperrliste gesetzt: %1
</translation>
    </message>
    <message>
        <source>Bounce report:
</source>
        <translation>Rückläuferbericht:
</translation>
    </message>
</context>
<context>
    <name>SubscriptionSourcePage</name>
    <message>
        <source>Requests mailed to your POP3 mailbox</source>
        <translation>Anfragen per E-Mail an Ihr POP3-Postfach</translation>
    </message>
    <message>
        <source>Addresses imported from files</source>
        <translation>Aus Dateien importierte Adressen</translation>
    </message>
</context>
<context>
    <name>SuppressionCommands</name>
    <message>
        <source>take ADDR off the suppression list (may be given several times); imports add it again from then on</source>
        <translation>ADDR von der Sperrliste nehmen (mehrfach möglich); Importe fügen die Adresse danach wieder hinzu</translation>
    </message>
    <message>
        <source>Lists the addresses on the suppression list of DOC, one a line: the address, the date (UTC) and why it is there (unsubscribed by request, removed by request, bounced), separated by tabs. Imports skip these addresses unless given --import-suppressed.</source>
        <translation>Listet die Adressen auf der Sperrliste von DOC auf, je eine Zeile: die Adresse, das Datum (UTC) und der Grund (auf Wunsch abgemeldet, auf Wunsch entfernt, unzustellbar), getrennt durch Tabulatoren. Importe überspringen diese Adressen, außer mit --import-suppressed.</translation>
    </message>
    <message>
        <source>With --remove nothing is listed; the document is saved (atomically) once every address given was taken off. An address that is not on the list changes nothing and is an error. Exit status: 0 success, 1 the document is damaged, 2 error.</source>
        <translation>Mit --remove wird nichts aufgelistet; das Dokument wird (atomar) gespeichert, sobald jede angegebene Adresse entfernt ist. Eine Adresse, die nicht auf der Liste steht, ändert nichts und ist ein Fehler. Rückgabewert: 0 Erfolg, 1 das Dokument ist beschädigt, 2 Fehler.</translation>
    </message>
    <message>
        <source>“%1” is not on the suppression list of “%2”; nothing was changed</source>
        <translation>„%1“ steht nicht auf der Sperrliste von „%2“; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Removed “%1” from the suppression list
</source>
        <translation>„%1“ von der Sperrliste entfernt
</translation>
    </message>
    <message>
        <source>Puts each ADDRESS on the suppression list of DOC (reason &quot;added by hand&quot;, dated now): imports skip it from then on. The recipients already in the groups are not changed.</source>
        <translation>Setzt jede ADDRESS auf die Sperrliste von DOC (Grund &quot;von Hand hinzugefügt&quot;, mit dem aktuellen Datum): Importe überspringen sie fortan. Die Empfänger, die schon in den Gruppen sind, werden nicht geändert.</translation>
    </message>
    <message>
        <source>the addresses to suppress</source>
        <translation>die zu sperrenden Adressen</translation>
    </message>
    <message>
        <source>An address that is not a valid e-mail address changes nothing and is an error; one on the list already gets the new date and reason. The document is saved (atomically). Exit status: 0 success, 2 error.</source>
        <translation>Eine Adresse, die keine gültige E-Mail-Adresse ist, ändert nichts und ist ein Fehler; eine, die schon auf der Liste steht, erhält das neue Datum und den neuen Grund. Das Dokument wird (atomar) gespeichert. Rückgabewert: 0 Erfolg, 2 Fehler.</translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address; nothing was changed</source>
        <translation>„%1“ ist keine E-Mail-Adresse; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Put “%1” on the suppression list
</source>
        <translation>„%1“ auf die Sperrliste gesetzt
</translation>
    </message>
    <message>
        <source>List the suppressed addresses (unsubscribed, removed, bounced), add or remove some</source>
        <translation>Die gesperrten Adressen auflisten (abgemeldet, entfernt, unzustellbar), einige hinzufügen oder entfernen</translation>
    </message>
</context>
<context>
    <name>SuppressionEntry</name>
    <message>
        <source>unsubscribed by request</source>
        <translation>auf Wunsch abgemeldet</translation>
    </message>
    <message>
        <source>removed by request</source>
        <translation>auf Wunsch entfernt</translation>
    </message>
    <message>
        <source>bounced</source>
        <translation>unzustellbar</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 is the reason (&quot;unsubscribed by request&quot;), %2 the day (&quot;12 March 2026&quot;)</extracomment>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>added by hand</source>
        <translation>von Hand hinzugefügt</translation>
    </message>
</context>
<context>
    <name>SuppressionListDialog</name>
    <message>
        <source>Suppression List</source>
        <translation>Sperrliste</translation>
    </message>
    <message>
        <source>These addresses unsubscribed or were removed by request, or mail to them bounced. Imports skip them unless you choose to import suppressed addresses; a subscribe request from the address itself takes it off the list.</source>
        <translation>Diese Adressen haben sich abgemeldet oder wurden auf Anfrage entfernt, oder E-Mails an sie kamen zurück. Importe überspringen sie, außer Sie wählen, gesperrte Adressen zu importieren; eine Anmeldung von der Adresse selbst nimmt sie von der Liste.</translation>
    </message>
    <message>
        <source>About the suppression list</source>
        <translation>Über die Sperrliste</translation>
    </message>
    <message>
        <source>Suppressed addresses</source>
        <translation>Gesperrte Adressen</translation>
    </message>
    <message>
        <source>Number of suppressed addresses</source>
        <translation>Anzahl gesperrter Adressen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Take the selected addresses off the list; imports add them again</source>
        <translation>Die ausgewählten Adressen von der Liste nehmen; Importe fügen sie wieder hinzu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No address is suppressed.</source>
        <translation>Keine Adresse ist gesperrt.</translation>
    </message>
    <message>
        <source>1 suppressed address</source>
        <translation>1 gesperrte Adresse</translation>
    </message>
    <message>
        <source>%1 suppressed addresses</source>
        <translation>%1 gesperrte Adressen</translation>
    </message>
    <message>
        <source>Addresses to suppress</source>
        <translation>Zu sperrende Adressen</translation>
    </message>
    <message>
        <source>name@example.org, another@example.org</source>
        <translation>name@example.org, another@example.org</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Put the typed addresses on the list; imports skip them from then on</source>
        <translation>Die eingegebenen Adressen auf die Liste setzen; Importe überspringen sie fortan</translation>
    </message>
    <message>
        <source>Result of adding</source>
        <translation>Ergebnis des Hinzufügens</translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address; nothing was added.</source>
        <translation>„%1“ ist keine E-Mail-Adresse; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>1 address was put on the list.</source>
        <translation>1 Adresse wurde auf die Liste gesetzt.</translation>
    </message>
    <message>
        <source>%1 addresses were put on the list.</source>
        <translation>%1 Adressen wurden auf die Liste gesetzt.</translation>
    </message>
</context>
<context>
    <name>SuppressionListModel</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>SystemSecretStore</name>
    <message>
        <source>the system keyring</source>
        <translation>dem Schlüsselbund des Systems</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Insert Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
</context>
<context>
    <name>TestMessageSender</name>
    <message>
        <source>Enter the address the test message goes to.</source>
        <translation>Geben Sie die Adresse ein, an die die Testnachricht geht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid email address.</source>
        <translation>„%1“ ist keine gültige E-Mail-Adresse.</translation>
    </message>
    <message>
        <source>The body of the letter cannot be read; open the letter and write it again.</source>
        <translation>Der Text der Nachricht kann nicht gelesen werden; öffnen Sie die Nachricht und schreiben Sie ihn neu.</translation>
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation>Der Test wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>TextEncodings</name>
    <message>
        <source>Unicode (UTF-8)</source>
        <translation>Unicode (UTF-8)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16)</source>
        <translation>Unicode (UTF-16)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16BE)</source>
        <translation>Unicode (UTF-16BE)</translation>
    </message>
    <message>
        <source>Unicode (UTF-16LE)</source>
        <translation>Unicode (UTF-16LE)</translation>
    </message>
    <message>
        <source>Unicode (UTF-32)</source>
        <translation>Unicode (UTF-32)</translation>
    </message>
    <message>
        <source>Western (ASCII)</source>
        <translation>Westeuropäisch (ASCII)</translation>
    </message>
    <message>
        <source>Western (ISO Latin 1)</source>
        <translation>Westeuropäisch (ISO Latin 1)</translation>
    </message>
    <message>
        <source>Western (ISO Latin 9)</source>
        <translation>Westeuropäisch (ISO Latin 9)</translation>
    </message>
    <message>
        <source>Western (Windows Latin 1)</source>
        <translation>Westeuropäisch (Windows Latin 1)</translation>
    </message>
    <message>
        <source>Western (Mac OS Roman)</source>
        <translation>Westeuropäisch (Mac OS Roman)</translation>
    </message>
    <message>
        <source>Central European (ISO Latin 2)</source>
        <translation>Mitteleuropäisch (ISO Latin 2)</translation>
    </message>
    <message>
        <source>Central European (Windows Latin 2)</source>
        <translation>Mitteleuropäisch (Windows Latin 2)</translation>
    </message>
    <message>
        <source>Cyrillic (ISO 8859-5)</source>
        <translation>Kyrillisch (ISO 8859-5)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows)</source>
        <translation>Kyrillisch (Windows)</translation>
    </message>
    <message>
        <source>Cyrillic (KOI8-R)</source>
        <translation>Kyrillisch (KOI8-R)</translation>
    </message>
    <message>
        <source>Ukrainian (KOI8-U)</source>
        <translation>Ukrainisch (KOI8-U)</translation>
    </message>
    <message>
        <source>Greek (ISO 8859-7)</source>
        <translation>Griechisch (ISO 8859-7)</translation>
    </message>
    <message>
        <source>Greek (Windows)</source>
        <translation>Griechisch (Windows)</translation>
    </message>
    <message>
        <source>Turkish (ISO Latin 5)</source>
        <translation>Türkisch (ISO Latin 5)</translation>
    </message>
    <message>
        <source>Turkish (Windows Latin 5)</source>
        <translation>Türkisch (Windows Latin 5)</translation>
    </message>
    <message>
        <source>Hebrew (ISO 8859-8)</source>
        <translation>Hebräisch (ISO 8859-8)</translation>
    </message>
    <message>
        <source>Hebrew (Windows)</source>
        <translation>Hebräisch (Windows)</translation>
    </message>
    <message>
        <source>Arabic (ISO 8859-6)</source>
        <translation>Arabisch (ISO 8859-6)</translation>
    </message>
    <message>
        <source>Arabic (Windows)</source>
        <translation>Arabisch (Windows)</translation>
    </message>
    <message>
        <source>Baltic (Windows)</source>
        <translation>Baltisch (Windows)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows)</source>
        <translation>Vietnamesisch (Windows)</translation>
    </message>
    <message>
        <source>Thai (TIS 620)</source>
        <translation>Thailändisch (TIS 620)</translation>
    </message>
    <message>
        <source>Japanese (Shift_JIS)</source>
        <translation>Japanisch (Shift_JIS)</translation>
    </message>
    <message>
        <source>Japanese (EUC)</source>
        <translation>Japanisch (EUC)</translation>
    </message>
    <message>
        <source>Japanese (ISO 2022-JP)</source>
        <translation>Japanisch (ISO 2022-JP)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB 2312)</source>
        <translation>Chinesisch vereinfacht (GB 2312)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GBK)</source>
        <translation>Chinesisch vereinfacht (GBK)</translation>
    </message>
    <message>
        <source>Chinese Simplified (GB 18030)</source>
        <translation>Chinesisch vereinfacht (GB 18030)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Big 5)</source>
        <translation>Chinesisch traditionell (Big 5)</translation>
    </message>
    <message>
        <source>Korean (EUC)</source>
        <translation>Koreanisch (EUC)</translation>
    </message>
</context>
<context>
    <name>TextFormatter</name>
    <message>
        <source>contains illegal characters or length is more than %1</source>
        <translation>enthält unzulässige Zeichen oder ist länger als %1</translation>
    </message>
</context>
<context>
    <name>TlsPolicy</name>
    <message>
        <source>The certificate of %1:%2 could not be verified (%3). Its SHA-256 fingerprint is %4.</source>
        <translation>Das Zertifikat von %1:%2 konnte nicht überprüft werden (%3). Sein SHA-256-Fingerabdruck ist %4.</translation>
    </message>
</context>
<context>
    <name>UnsubscribeSettings</name>
    <message>
        <source>the one-click secret could not be stored: %1</source>
        <translation>das Geheimnis für die Abmeldung mit einem Klick konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>“%1” is not a valid e-mail address</source>
        <translation>„%1“ ist keine gültige E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>“%1” is not a regular file or a folder</source>
        <translation>„%1“ ist weder eine normale Datei noch ein Ordner</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Personalised bulk e-mail from your desktop.</source>
        <translation>Persönliche Serien-E-Mails von Ihrem Desktop aus.</translation>
    </message>
    <message>
        <source>document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>The document to open (.lfd).</source>
        <translation>Das zu öffnende Dokument (.lfd).</translation>
    </message>
    <message>
        <source>[document]</source>
        <translation>[Dokument]</translation>
    </message>
</context>
</TS>
