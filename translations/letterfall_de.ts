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
        <source>In the system keyring (service "Letterfall"); where no keyring service runs, in this file, readable only by you:</source>
        <translation>Im Schlüsselbund des Systems (Dienst „Letterfall“); wo kein Schlüsselbund-Dienst läuft, in dieser nur für Sie lesbaren Datei:</translation>
    </message>
</context>
<context>
    <name>AddressBookGroupsPage</name>
    <message>
        <source>Import selected groups only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Groups to Import</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address Book group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in field "Groups to Import"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You must enable at least one group to import!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AddressBookLocationPage</name>
    <message>
        <source>Address books found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address book location</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose File...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address books found on this computer:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address book location (a .vcf file or a folder of them):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address book cannot be read</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message numerus="yes">
        <source>%n people with an e-mail address</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Attach File</source>
        <translation>Datei anhängen</translation>
    </message>
</context>
<context>
    <name>BXInputStream</name>
    <message>
        <source>Cannot open “%1”: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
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
    <name>CertificateTrustDialog</name>
    <message>
        <source>Untrusted Certificate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The certificate of %1:%2 is not trusted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>%1

Trust this certificate only when you know that it belongs to your mail server, for example when your provider or administrator told you its fingerprint. It will be trusted for %2:%3 only, and a different certificate will be refused again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (expired)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (not yet valid)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Issued to:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Issued by:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Valid:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SHA-256 fingerprint:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Trust This Certificate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation type="unfinished" />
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
    <name>DataProvider</name>
    <message>
        <source>The document has not been saved yet: choose a file name with Save As.</source>
        <translation>Das Dokument wurde noch nicht gespeichert: Wählen Sie mit „Speichern unter“ einen Dateinamen.</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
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
        <source>Don't Save</source>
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
    <name>EmailFormatter</name>
    <message>
        <source>contains an invalid email address</source>
        <translation>enthält eine ungültige E-Mail-Adresse</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export data to text file from the group "%1"</source>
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
        <source>Error in "%1"</source>
        <translation>Fehler in „%1“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Colours...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Strike-through</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Increase &amp;Indent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Decrease Indent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Li&amp;st</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No List</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>• Bullets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>◦ Circles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>▪ Squares</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1. 2. 3. Numbers</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a. b. c. Letters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A. B. C. Capital Letters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>i. ii. iii. Roman Numerals</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>S&amp;pacing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Single Line Spacing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1.5 Line Spacing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Double Line Spacing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Space Between Paragraphs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Small Space Between Paragraphs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Large Space Between Paragraphs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Link...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show &amp;Ruler</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Check Spelling While &amp;Typing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create recipient groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About putting all in one group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>About creating groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Address:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>From Name:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Put recipients that do not belong to existent groups in the currently selected group</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create new recipient groups for recipients that do not belong to existent groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %2

%3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If you use this option, all subscribers specifying groups (in the subscribe requests) that do not exist in the database will be put in</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the currently selected recipient group (the one you selected before). This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the second option below if you need to create new recipient groups automatically (the ones that do not yet exist in the database).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %2 %3

%4 %5</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use this option if you want to automatically create new recipient groups for recipients that use non-existent (in the database) group names</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>in the subscribe requests. All recipients that do not use group names in their subscribe requests will be put in the recipient group you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>selected when you invoked the Import command (the group is shown on top of this window).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add toolbar command.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Put all Address Book entries in one recipient group (shown on top of the window)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Create recipient groups as they are in Address Book and put recipients in the groups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If you use this option, all recipients found in Address Book groups you specified on the previous step will be put in one the same</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the second option below if you need to import Address Book groups along with their recipients to create the same recipient groups.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use this option if you want to import recipient groups from your Address Book along with their members (recipients).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All recipients that do not belong to any Address Book groups will be put in the recipient group you selected when you invoked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Import command (shown on top of this window).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>normally do when adding recipient groups using the Add command (the Add toolbar button).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This mandatory field can not be left empty!</source>
        <translation>Dieses Pflichtfeld darf nicht leer bleiben!</translation>
    </message>
    <message>
        <source>Invalid email address entered!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in field "From Address"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Group column</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Group column:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Put all rows in one recipient group (shown on top of the window)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Put each row in the recipient group its group column names</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If you use this option, every row of the file goes to the recipient group you selected before invoking the Import command. This recipient group is shown on top of this window at the moment.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use this option when one column of the file names the recipient group of each row: choose that column above. Rows whose group column is empty go to the recipient group you selected when you invoked the Import command (shown on top of this window).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient groups that do not exist yet are created (when importing or subscribing).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You should specify From Address (email address) and From Name above for the newly created recipient groups as you normally do when adding recipient groups using the Add toolbar command.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(choose the column)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Column %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in field "Group column"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose the column that names each row's recipient group!</source>
        <translation type="unfinished" />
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
    <name>ImportLocationCheck</name>
    <message>
        <source>HTTP URL is not entered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid HTTP URL is entered</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You must enter a valid HTTP URL in the edit box!

Valid sample: http://www.example.com/files/addresses.txt</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a file that exists in your file system!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a directory that exists in your file system!</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import addresses on the suppression list too (1 address that unsubscribed, was removed by request or bounced)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Import addresses on the suppression list too (%1 addresses that unsubscribed, were removed by request or bounced)</source>
        <translation type="unfinished" />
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
        <source>Quotes ( "value" )</source>
        <translation>Anführungszeichen ( "Wert" )</translation>
    </message>
    <message>
        <source>Apostrophes ( 'value' )</source>
        <translation>Apostrophe ( 'Wert' )</translation>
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
        <source>Line up the columns with the recipient's properties:</source>
        <translation>Richten Sie die Spalten an den Angaben der Empfänger aus:</translation>
    </message>
    <message>
        <source>The file is not valid %1 text: choose its encoding above.</source>
        <translation>Die Datei ist kein gültiger %1-Text: Wählen Sie oben ihre Zeichenkodierung.</translation>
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
        <source>Subscribe/unsubscribe using default group "%1"</source>
        <translation>An- und Abmelden mit der Standardgruppe „%1“</translation>
    </message>
    <message>
        <source>Import addresses from your sources to group "%1"</source>
        <translation>Adressen aus Ihren Quellen in die Gruppe „%1“ importieren</translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe using POP3 and group "%1"</source>
        <translation>An- und Abmelden über POP3 mit der Gruppe „%1“</translation>
    </message>
    <message>
        <source>Subscribe/unsubscribe via import using group "%1"</source>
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
        <source>Import addresses from %1 to group "%2"</source>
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
</context>
<context>
    <name>LetterChecks</name>
    <message>
        <source>Error in "Subject"</source>
        <translation type="unfinished" />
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
        <source>Error in "Body"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You must attach at least one .html file used as HTML body for your HTML project!

Click on the Attach File button to attach .html file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The following files of your HTML project must be in unicode format (either UTF-8 or UTF-16)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Legacy text encodings for HTML body, style sheet and javascript files are not longer supported.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In your HTML body "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The following files should be attached (to be embedded to your message)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If you do not attach them, the original links set in HTML body will be used.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This may cause many email clients to display your messages incorrectly.</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>https://example.org or name@example.org</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in "Address"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This is not a web or mail address. Enter an address such as https://example.org.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ListDragDrop</name>
    <message>
        <source>Move not possible</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The recipients were not moved, because the group “%1” already has %2. Nothing was changed: remove or edit the recipient there first.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MacroList</name>
    <message>
        <source>Click a macro to insert it where you were typing</source>
        <translation type="unfinished" />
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
        <source>The file “%1” could not be read: %2. Check that it exists and that you may read it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>picture.png</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Guesses Found</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MessageEditorDialog</name>
    <message>
        <source>Message will be sent in plain-text format; all formatting such as colors and styles will be removed on sending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the rich-text format or HTML project option if you need to send messages with embedded images and font colors/styles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You can use font colors/styles, insert images and links in the body; message will be sent as you see it in body</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>If you need to send fully-featured HTML messages based on your HTML code, use the HTML project option for message body</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All files of HTML message project including HTML body and images must be inserted to the body as attachments</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The main HTML body such as index.html must be attached first; text between attachments in the body field will be ignored</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>U</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plain-text part</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Plain text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recipient:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Preview: the message as this recipient receives it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This message has no HTML part: mail programs show its plain text.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No field has these macros; they go out as typed: %1</source>
        <translation type="unfinished" />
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
        <source>Requests by mail are recognised by these keywords, separated by ";":</source>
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
        <source>Error in field "%1"</source>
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
    <name>Pop3ConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Negotiating encryption ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Logging in as %1 ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counting the messages ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saying goodbye ...</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Connected and logged in to %1: the mailbox holds %n message(s).</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <source>The test failed: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TLS could not be started with %1:%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The connection to %1:%2 ended unexpectedly</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Pop3RequestsPage</name>
    <message>
        <source>POP3 mailbox</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Request keywords</source>
        <translation>Stichwörter für Anfragen</translation>
    </message>
    <message>
        <source>Unsubscribe requests disable the recipients</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unsubscribe requests remove the recipients</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>POP3 mailbox:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Subscribe keywords: %1
Unsubscribe keywords: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error in field "POP3 Settings"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>You must set POP3 settings before you can continue!

Press the Change button to modify POP3 settings.</source>
        <translation type="unfinished" />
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
        <source>The POP3 settings could not be saved</source>
        <translation>Die POP3-Einstellungen konnten nicht gespeichert werden</translation>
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
    <name>QObject</name>
    <message>
        <source>&amp;Change...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished" />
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
        <source>Error in field "Send to"</source>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1

Nothing was sent. Make sure the document's folder can be written and start again.</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>The certificate could not be trusted</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Letterfall could not remember the certificate: %1. Make sure the settings file can be written and start sending again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Nothing to test</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A test message needs a letter and a recipient to merge it for. Add them first.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The document could not be saved</source>
        <translation>Das Dokument konnte nicht gespeichert werden</translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>The sender address “%1” of the group “%2” is not a valid e-mail address.</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n recipient(s) have an address the server would refuse: %1</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation type="unfinished">
            <numerusform />
            <numerusform />
        </translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A letter has an empty subject.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The letter “%1” has no text.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The body of the letter “%1” cannot be read: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it is missing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The letter “%1” uses macros that match no field and go out as typed: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The messages of the letter “%1” are about %2 MB; many servers refuse messages above %3 MB.</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>Click the Continue button to continue sending.<byte value="xd" />Click the Anew button to start sending anew.</source>
        <translation type="unfinished" />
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
    <message>
        <source>Sending had problems</source>
        <translation>Beim Versand gab es Probleme</translation>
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
        <source>Error in field "%1"</source>
        <translation>Fehler im Feld „%1“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning for field "Encryption"</source>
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
</context>
<context>
    <name>ServerSettingsStore</name>
    <message>
        <source>the password could not be stored: %1</source>
        <translation>das Passwort konnte nicht gespeichert werden: %1</translation>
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
    <name>SettingsWrite</name>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Message size: %1 (many mail servers refuse more than %2)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SmtpConnectionProbe</name>
    <message>
        <source>The test was cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Negotiating encryption ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Authenticating as %1 with %2 ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saying goodbye ...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The SMTP server %1 accepted the settings. Nothing was sent.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test failed: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation type="unfinished" />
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
        <source>Sending cannot start:</source>
        <translation>Der Versand kann nicht beginnen:</translation>
    </message>
    <message>
        <source>Please check before sending:</source>
        <translation>Bitte prüfen Sie vor dem Versand:</translation>
    </message>
</context>
<context>
    <name>StyledText</name>
    <message>
        <source>fonts and styles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>colours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>lists</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tables</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>alignment and spacing</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SubjectLineEdit</name>
    <message>
        <source>No Guesses Found</source>
        <translation type="unfinished" />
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
    <name>SuppressionEntry</name>
    <message>
        <source>unsubscribed by request</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removed by request</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>bounced</source>
        <translation type="unfinished" />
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
</context>
<context>
    <name>SuppressionListModel</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TestMessageSender</name>
    <message>
        <source>Enter the address the test message goes to.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"%1" is not a valid email address.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The body of the letter cannot be read; open the letter and write it again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The test was cancelled.</source>
        <translation type="unfinished" />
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
