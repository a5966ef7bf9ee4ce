1. The central claim of the passage is that
   A. translations are always inferior to the works from which they are made.
   B. poetry should not be translated, because its sound cannot be preserved.
  *C. a good translation is a deliberate choice about what matters most.
   D. readers should learn foreign languages instead of relying on translations.
2. Why does the author say that the Italian saying proves its own point?
   A. It was first spoken by a famous translator who came to regret his own work
  *B. Rendering it in English forces a choice between its meaning and its pun
   C. It is used chiefly by critics who dislike translators and their work
   D. Its meaning has changed several times over the centuries of its use
3. In saying that languages are not codes for one another, the author most likely means that
   A. languages cannot be written down with complete accuracy.
   B. some languages are more logical than others and easier to learn.
   C. translators ought to consult their dictionaries more carefully.
  *D. the words of one language do not map neatly onto another's.
4. The discussion of the word saudade mainly serves to
  *A. show with one word that a translator must pick among imperfect options.
   B. prove that Portuguese is richer in meaning and feeling than English is.
   C. suggest that a footnote is the best answer to every problem of this kind.
   D. explain the history of a famous Portuguese poem about longing.
5. According to the passage, a translator who reproduces an ordinary sentence word for word may
   A. make the sentence easier for foreign readers to understand.
   B. improve on the style of the original author in the process.
  *C. make natural, everyday speech sound strange or stilted.
   D. keep both the meaning and the tone of the original intact.
6. As it is used in the passage, the word "flat" most nearly means
   A. smooth and level.
   B. fixed in amount.
   C. below the right pitch.
  *D. dull and lifeless.
7. The author presents the debate over translating Dante's rhyme scheme as one that
   A. has finally been settled in favor of keeping the rhyme.
  *B. cannot be resolved, because each side protects something real.
   C. matters only to scholars and never to ordinary readers.
   D. arises because English translators lack the skill of Italian poets.
8. The author would most likely advise a reader who has enjoyed one translation of a classic to
  *A. read other versions to see the range of meanings the work supports.
   B. avoid other translations, since they would only confuse the reader.
   C. assume that the translation is a faithful copy of the original.
   D. judge it mainly by how closely it follows the original word order.
9. The author compares a translation to an argument mainly in order to suggest that
   A. translators frequently disagree with the very authors they translate.
   B. readers should debate the merits of each translation in class.
   C. a translation is only as good as the footnotes that explain it.
  *D. a translation expresses one person's reasoned view of the original.
10. The author's image of tinted glass suggests that
   A. translations should be as invisible as possible to the reader.
   B. readers can never truly understand any work they read in translation.
  *C. a translator's reading always tints the work and should be admitted.
   D. the original work remains unclear until some translator explains it.
