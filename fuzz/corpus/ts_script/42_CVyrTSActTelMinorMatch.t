CQelTSTrigger
{
    tid = "42";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActTelMinorMatch
            {
                taid = "255";
            }
        }
    }
}
