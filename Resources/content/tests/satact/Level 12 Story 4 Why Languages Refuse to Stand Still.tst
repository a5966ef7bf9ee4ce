1. The central argument of the passage is that
  *A. language change is an orderly, normal process and not a sign of decay.
   B. English has lost much of its power to express complex ideas over time.
   C. an official body should be created to protect the English language.
   D. standard forms of a language are useless and should be abandoned.
2. The author discusses Swift and Johnson at the opening of the passage mainly to
   A. compare the quality of the two writers' prose styles.
   B. show that dictionaries are a chief cause of language change.
  *C. show an early wish to fix English and its later abandonment.
   D. argue that Swift's plan for an official body should be revived.
3. According to the passage, the belief that each generation's language is declining must be mistaken because
   A. older writers used far fewer words than modern writers do.
   B. no one complained about language before the eighteenth century began.
   C. dictionaries have prevented any real change since Johnson's time.
  *D. languages would be ruins by now, yet they remain fully expressive.
4. The examples of nice, silly and awful are used to illustrate that
   A. English has borrowed most of its everyday words from Latin.
   B. words usually take on more positive meanings over time.
  *C. word meanings shift gradually along common, unplanned paths.
   D. careless speakers are responsible for most changes in meaning.
5. As it is used in the passage, the word "systematic" most nearly means
   A. approved by a ruling authority.
   B. sudden and easily noticed.
   C. carried out by machines.
  *D. following a steady pattern.
6. Based on the passage, the mismatch between English spelling and pronunciation arose largely because
  *A. spelling became fixed while pronunciation was still changing.
   B. printers deliberately chose spellings that were hard to learn.
   C. French scribes introduced new spellings after the year 1066.
   D. schoolchildren were taught the wrong pronunciations for years.
7. The author calls the gap between spelling and speech a fossil record in order to suggest that it
   A. will soon disappear now that spelling is taught more carefully.
  *B. preserves evidence of how English words were once pronounced.
   C. makes English harder to learn than most other languages.
   D. was first described by scientists who study ancient remains.
8. Which of the following does the author NOT give as a cause of language change?
   A. Children inferring rules from what they hear
   B. Speakers shortening common phrases and blurring sounds
  *C. Official decisions about which forms are correct
   D. Contact with other languages and their words
9. The author's attitude toward standard forms of a language is best described as
   A. dismissive, because standards have no real value for writers.
  *B. appreciative of their use but denying they are fixed by nature.
   C. reverent, because standards are the only truly correct way to speak.
   D. fearful, because standards are rapidly disappearing today.
10. The closing sentences of the passage mainly suggest that
  *A. constant change is a sign that a language is alive and in use.
   B. young people are responsible for keeping the language pure.
   C. pure languages survive only in remote and isolated places.
   D. English will soon stop changing now that its spelling is settled.
