CQelTSTrigger
{
    tid = "70";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckQItem
            {
                ct = "1";
                icnt = "0";
                iidx = "-1";
            }
        }
    }
}
