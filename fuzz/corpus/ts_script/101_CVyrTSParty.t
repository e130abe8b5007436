CQelTSTrigger
{
    tid = "101";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSParty
            {
            }
        }
    }
}
